/*
 * Wraps a POSIX handle. Failures go through fail, which reads errno, so no other call may come
 * between a failure and it.
 */
#include "platform/files/descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tocalune {

// O_CLOEXEC keeps programs that the game starts from inheriting the handle, and the lock with it.
Descriptor::Descriptor(std::filesystem::path path, int flags)
    : path_(std::move(path)), handle_(::open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (handle_ < 0) fail();
}

Descriptor::~Descriptor() {
    ::close(handle_);
}

void Descriptor::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) fail();
        // The system may take only part: 4096 of 10000 bytes leaves 5904 for the next turn.
        if (written > 0) bytes.remove_prefix(written);
    }
}

void Descriptor::sync() {
    if (::fsync(handle_) != 0) fail();
}

bool Descriptor::tryLock() {
    if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) fail();
    return false;
}

void Descriptor::fail() const {
    throw std::system_error(errno, std::generic_category(), path_.string());
}

}  // namespace tocalune
