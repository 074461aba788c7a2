/*
 * Turns trigger contacts into coins and a sound by looking up the other object's tag in a table,
 * and pays the finish line's currency through a delayed call.
 */
#include "game/vehicles/bicycle/track_pickups.h"

#include "engine/physics/collider.h"
#include "game/shared/coins.h"
#include "game/shared/sound_manager.h"

namespace tocalune {

namespace {

struct Pickup {
    std::string_view tag;
    int coins;
    ClipPtr SoundManager::*sound;
    bool usedUp = false;
};

constexpr Pickup pickups[] = {
    {"Coins", 1, &SoundManager::ButtonSound, true},
    {"Finish", 10, &SoundManager::SuccessSound},
    {"Fail", 10, &SoundManager::FailSound},
};

}  // namespace

void CoinPicker::onTriggerEnter(Collider& other) {
    for (const Pickup& pickup : pickups) {
        if (other.object().tag != pickup.tag) continue;
        addCoins(pickup.coins);
        // Coins go when touched and so pay once; the finish and fail zones stay, and pay 10 at
        // each entry.
        if (pickup.usedUp) other.object().destroy();
        playEffect(pickup.sound, 0.5f);
    }
}

void FinishLine::onTriggerEnter(Collider& /*other*/) {
    // Each entry schedules its own payment, so two entries add 200.
    callAfter(2, &FinishLine::CompleteDelay);
}

void FinishLine::CompleteDelay() {
    addToPreference("Currency", 100);
}

}  // namespace tocalune
