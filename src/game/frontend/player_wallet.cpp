/*
 * Keeps a working copy of the balance, loaded in onStart. Add and Spend change the copy, then
 * store it and redraw the label, so they must not run before the load, which would overwrite the
 * copy.
 */
#include "game/frontend/player_wallet.h"

#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/shared/coins.h"
#include "game/shared/player_prefs_constants.h"

namespace tocalune {

void PlayerWallet::Add(int amount) {
    coins = saturatingAdd(coins, std::max(amount, 0));
    Save();
    UpdateUI();
}

bool PlayerWallet::Spend(int amount) {
    // With 100 coins, spending 100 leaves 0, while 101 is refused before anything is stored.
    if (!Has(amount)) return false;
    coins = saturatingAdd(coins, -amount);
    Save();
    UpdateUI();
    return true;
}

void PlayerWallet::Save() {
    preferences().setInt(PlayerPrefsConstants::coin, coins);
    preferences().save();
}

void PlayerWallet::UpdateUI() {
    if (coinsText) coinsText->text = priceText(coins);
}

void PlayerWallet::onStart() {
    // The field's initial value serves as the fallback if nothing is stored.
    coins = preferences().getInt(PlayerPrefsConstants::coin, coins);
    UpdateUI();
}

std::string priceText(int coins) {
    return fmt::format("${}", coins);
}

}  // namespace tocalune
