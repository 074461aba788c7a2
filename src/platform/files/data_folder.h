#pragma once

#include <filesystem>

#include "platform/files/descriptor.h"

namespace tocalune {

/// The folder that a run keeps its files in, held against any other run for as long as this lives.
class DataFolder {
public:
    /// Makes it if need be. Throws std::runtime_error when that fails or another run holds it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Descriptor lock_;
};

/// The game's place in the user's XDG data folder.
std::filesystem::path defaultDataFolder();

/// A new, empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tocalune
