#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class Text;

/// Holds the coin balance while the character selection is open, and saves every change.
class PlayerWallet : public Behaviour {
public:
    int coins = 100;  ///< the balance of a player who has none stored
    Ref<Text> coinsText;

    bool Has(int amount) const { return coins >= amount; }
    /// A negative amount adds nothing.
    void Add(int amount);
    /// False, with nothing spent, when the coins do not suffice.
    bool Spend(int amount);
    void Save();
    void UpdateUI();

private:
    void onStart() override;
};

/// An amount as the character selection shows it.
std::string priceText(int coins);

}  // namespace tocalune
