#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/preferences.h"

namespace tocalune {

/// Keeps the preferences in preferences.json, and the previous good ones in preferences.json.bak.
class PreferenceFile : public PreferenceStore {
public:
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// An unreadable file is set aside; the values then come from the backup, or are empty.
    PreferenceValues load() override;
    bool store(const PreferenceValues& values) override;

private:
    std::optional<PreferenceValues> read(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::optional<std::string> lastGood_;
    /// Unreadable files that could not be moved out of the way, and so must not be written over.
    std::vector<std::filesystem::path> inTheWay_;
};

}  // namespace tocalune
