/*
 * Keeps the coin balance as an integer preference and makes its additions through one clamped sum.
 */
#include "game/shared/coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/services/preferences.h"
#include "game/shared/player_prefs_constants.h"

namespace tocalune {

int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Two ints cannot overflow in 64 bits: 2147483647 + 1 gives 2147483648, which is clamped back
    // to 2147483647 before the cast.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int addToPreference(const char* key, int amount) {
    const int sum = saturatingAdd(preferences().getInt(key), amount);
    preferences().setInt(key, sum);
    return sum;
}

int coinBalance() {
    return preferences().getInt(PlayerPrefsConstants::coin);
}

void addCoins(int amount) {
    addToPreference(PlayerPrefsConstants::coin, amount);
}

void doubleCoins() {
    // Adds the balance to itself, so 150 becomes 300, and a large one stops at the limit.
    addCoins(coinBalance());
}

}  // namespace tocalune
