/*
 * Reads and replaces whole files. New content goes to a draft beside the file, which is then
 * renamed over it, so a reader finds the old content or the new, never a mixture.
 */
#include "platform/files/whole_file.h"

#include <fcntl.h>

#include <fstream>
#include <system_error>

#include "platform/files/descriptor.h"

namespace tocalune {

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that comes up short counts as unreadable, while an empty one gives an empty string.
    if (!stream.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

void replaceWholeFile(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path draft = file.string() + ".tmp";
    try {
        Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.write(content);
        // Without this, a crash after the rename could leave the name on data that never reached
        // the disk.
        output.sync();
        std::filesystem::rename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    // The rename itself lasts only once the folder is synced. absolute gives a bare file name a
    // parent to open.
    Descriptor(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace tocalune
