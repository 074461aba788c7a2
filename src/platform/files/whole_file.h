#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tocalune {

/// Nothing if it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// Whenever the process ends, the file holds either its old content or the new. When it cannot be written this
/// throws std::system_error, and the old content stays.
void replaceWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace tocalune
