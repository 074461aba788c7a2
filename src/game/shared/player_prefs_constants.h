#pragma once

#include <string>

#include "engine/services/preferences.h"

namespace tocalune {

/// The preference keys that several parts of the game share.
struct PlayerPrefsConstants {
    static constexpr const char* coin = "Coins";
    static constexpr const char* Level = "Level";
    static constexpr const char* vibrate = "vibrate";
    static constexpr const char* sound = "sound";
    static constexpr const char* music = "music";

    // Nothing reads these.
    static constexpr const char* lives = "lives";
    static constexpr const char* CycleSelect = "CycleSelected";
};

/// A toggle stores 1 for off, and 0 or nothing for on.
inline bool switchedOff(const std::string& toggleKey) {
    return preferences().getInt(toggleKey) > 0;
}

}  // namespace tocalune
