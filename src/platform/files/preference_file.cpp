/*
 * Keeps preferences as one JSON object of integers and strings. load tries the main file and then
 * the backup, and remembers the text that parsed. store writes that remembered text to the backup
 * before it replaces the main file. Load before the first store: otherwise there is nothing to
 * back up, and an unreadable file would be replaced without being set aside.
 */
#include "platform/files/preference_file.h"

#include <limits>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/files/whole_file.h"

namespace tocalune {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool isInt(const Json& value) {
    // Unsigned numbers are tested on their own, as the largest would turn negative when read as
    // signed.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

// Text that is not an object is unreadable as a whole, but a single entry of another kind, such as
// true or 3000000000, is just left out.
std::optional<PreferenceValues> parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, value] : json.items()) {
        if (isInt(value)) values[key] = value.get<int>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string format(const PreferenceValues& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        Json& entry = json[key];
        std::visit([&entry](const auto& held) { entry = held; }, value);
    }
    // Bytes that are not UTF-8 are replaced, because dump would otherwise throw an exception that
    // store does not catch.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

void setAside(const fs::path& file) {
    fs::path aside = file.string() + ".unreadable";
    // Earlier casualties are kept: the names tried are .unreadable, then .unreadable-2,
    // .unreadable-3 and so on.
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.unreadable-{}", file.string(), n);
    fs::rename(file, aside);
    logWarning("{} is unreadable, and was set aside as {}", file.string(), aside.filename().string());
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : file_(folder / "preferences.json"), backup_(folder / "preferences.json.bak") {}

PreferenceValues PreferenceFile::load() {
    if (auto values = read(file_)) return *values;
    auto values = read(backup_);
    if (values) logWarning("Starting from the backup of the preferences");
    return values.value_or(PreferenceValues{});
}

std::optional<PreferenceValues> PreferenceFile::read(const fs::path& file) {
    const std::optional<std::string> text = readWholeFile(file);
    if (auto values = text ? parse(*text) : std::nullopt) {
        lastGood_ = text;
        return values;
    }
    try {
        // A missing file is no fault, and simply yields no values.
        if (fs::exists(file)) setAside(file);
    } catch (const std::system_error& error) {
        logError("{} is unreadable, and could not be set aside: {}", file.string(), error.what());
        inTheWay_.push_back(file);
    }
    return std::nullopt;
}

bool PreferenceFile::store(const PreferenceValues& values) {
    try {
        for (const fs::path& unreadable : inTheWay_) {
            // If the file still cannot be moved, this throws, and store returns false before it
            // has written anything.
            if (fs::exists(unreadable)) setAside(unreadable);
        }
        inTheWay_.clear();
        const std::string text = format(values);
        // The backup goes first, so if the main file then cannot be written, the last good text is
        // on disk.
        if (lastGood_) replaceWholeFile(backup_, *lastGood_);
        replaceWholeFile(file_, text);
        lastGood_ = text;
        return true;
    } catch (const std::system_error& error) {
        logError("Could not save the preferences: {}", error.what());
        return false;
    }
}

}  // namespace tocalune
