/*
 * Chooses, creates and locks the folder that a run saves in, and makes temporary ones that vanish
 * with their object.
 */
#include "platform/files/data_folder.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tocalune {
namespace {

namespace fs = std::filesystem;

const fs::path& made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot use " + folder.string() + " as the data folder");
    return folder;
}

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, so the caller moves on to its next choice.
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

// The path must be initialised before the lock, since made creates the folder that the lock then
// opens. A folder that already exists is no error.
DataFolder::DataFolder(const fs::path& path) : path_(made(path)), lock_(path, O_RDONLY | O_DIRECTORY) {
    if (!lock_.tryLock())
        throw std::runtime_error("another game is already running on the data folder " + path.string());
}

fs::path defaultDataFolder() {
    if (const fs::path data = fromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "tocalune";
    if (const fs::path home = fromEnvironment("HOME"); !home.empty()) return home / ".local/share/tocalune";
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tocalune-XXXXXX";
    // mkdtemp writes the name it chose over the six X's, so the pattern must be a writable string.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so what cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace tocalune
