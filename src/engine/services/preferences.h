#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/current.h"

namespace tocalune {

using PreferenceValues = std::map<std::string, std::variant<int, std::string>>;

/// Where the preferences rest between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues load() = 0;
    /// Stores all of the values or, returning false, none.
    virtual bool store(const PreferenceValues& values) = 0;
};

/// The game's saved integers and texts. A value of the other type reads as absent.
class Preferences : public Current<Preferences> {
public:
    explicit Preferences(PreferenceStore& store) : store_(store), values_(store.load()) {}

    bool has(const std::string& key) const { return values_.contains(key); }
    bool hasInt(const std::string& key) const { return has(key) && std::holds_alternative<int>(values_.at(key)); }
    bool hasText(const std::string& key) const { return has(key) && !hasInt(key); }
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getText(const std::string& key, const std::string& fallback = {}) const;
    const PreferenceValues& values() const { return values_; }

    void setInt(const std::string& key, int value);
    void setText(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Asks for a write at the end of the frame, so what changes together is stored together.
    void save() { saveRequested_ = true; }
    /// Writes unsaved changes if a save was asked for. After a failure they wait for the next one.
    void writeIfAsked();

private:
    void set(const std::string& key, PreferenceValues::mapped_type value);

    PreferenceStore& store_;
    PreferenceValues values_;
    bool changed_ = false;
    bool saveRequested_ = false;
};

inline Preferences& preferences() {
    return Preferences::current();
}

}  // namespace tocalune
