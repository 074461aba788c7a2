#pragma once

#include <optional>
#include <string>

#include "engine/services/device.h"

/// The two moments that the daily rewards keep in the preferences, as local time in the form 2026-03-01T09:30:00.
namespace tocalune::Velkaro {

inline constexpr const char* signUpTimeKey = "sign_up_time";
inline constexpr const char* nextRewardTimeKey = "next_reward_time";

/// Nothing if the key is absent or its text cannot be read.
std::optional<LocalTime> storedTime(const std::string& key);
/// To the whole second. Does not save.
void storeTime(const std::string& key, LocalTime time);

}  // namespace tocalune::Velkaro
