#pragma once

namespace tocalune {

/// Stops at the ends of the 32-bit range instead of overflowing.
int saturatingAdd(int a, int b);
/// Adds to an integer preference in the same way, and returns the new value. Does not save.
int addToPreference(const char* key, int amount);

int coinBalance();
void addCoins(int amount);
void doubleCoins();

}  // namespace tocalune
