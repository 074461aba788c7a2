#pragma once

#include <filesystem>
#include <string_view>

namespace tocalune {

/// An open file or folder. Every operation throws std::system_error when it fails.
class Descriptor {
public:
    /// `flags` are those of open(2).
    Descriptor(std::filesystem::path path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    void write(std::string_view bytes);
    /// Returns once what was written is on the disk.
    void sync();
    /// False if another holds the lock. It lasts until this is closed, or the process ends in any way.
    bool tryLock();

private:
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    int handle_;
};

}  // namespace tocalune
