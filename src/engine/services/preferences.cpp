/*
 * Keeps the preferences in memory and writes them out in batches. A change sets one flag and
 * save() sets another; writeIfAsked stores the whole map only when both are set.
 */
#include "engine/services/preferences.h"

#include <utility>

namespace tocalune {
namespace {

template <class T>
T valueOr(const PreferenceValues& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    // get_if gives null for a value of the other type, so that reads as the fallback too.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

int Preferences::getInt(const std::string& key, int fallback) const {
    return valueOr(values_, key, fallback);
}

std::string Preferences::getText(const std::string& key, const std::string& fallback) const {
    return valueOr(values_, key, fallback);
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}

void Preferences::setText(const std::string& key, const std::string& value) {
    set(key, value);
}

void Preferences::set(const std::string& key, PreferenceValues::mapped_type value) {
    const auto found = values_.find(key);
    // An equal value causes no write; an int replaced by a text is never equal.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(key, std::move(value));
    changed_ = true;
}

void Preferences::remove(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

void Preferences::writeIfAsked() {
    // The request is used up even if the store fails, but changed_ stays set, so the next save()
    // tries again.
    if (std::exchange(saveRequested_, false) && changed_) changed_ = !store_.store(values_);
}

}  // namespace tocalune
