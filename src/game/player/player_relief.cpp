// Pee and poo: three uses each, then a lock until a refill.

#include "engine/core/tween.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

constexpr float strainTime = 0.4f;  // seconds from the press to the result
constexpr float growTime = 0.4f;    // seconds
constexpr float pooHopTime = 0.8f;  // seconds
constexpr float pooHopLength = 1.2f;
constexpr float pooHopHeight = 0.3f;
constexpr float pooHopDrop = 0.2f;
constexpr float puddleLife = 5;  // seconds

// Ends at a scale of one, whatever scale the prefab had; OutBack overshoots a little before it
// settles.
void growFromNothing(Object& object) {
    object.setLocalScale(0);
    tweenScale(object, Vec3(1), growTime).ease(Ease::OutBack);
}

}  // namespace

/// The fields, keys and controls of one of the two.
struct PlayerController::Relief {
    PlayerController& player;
    // The one step that differs in kind between the two, kept as a pointer so that use() can serve
    // both.
    void (PlayerController::*spawn)();
    // These refer to the player's own fields. That is why const methods can change them, and why a
    // Relief can be built afresh for each call without losing anything.
    int& count;
    bool& locked;
    int maxCount;
    const char* countKey;
    const char* lockKey;
    Ref<Text> counter;
    Ref<Image> lockImage;
    Ref<Object> refillPanel;

    // With nothing stored yet, the count starts full. Only a stored 1 counts as locked.
    void load() const {
        count = preferences().getInt(countKey, maxCount);
        locked = preferences().getInt(lockKey) == 1;
        display();
    }

    // From a count of 3, three presses spawn something and leave 2, 1 and 0. The third also locks,
    // and the fourth only opens the refill panel.
    void use() const {
        if (locked) {
            refillPanel->setActive(true);
            return;
        }
        // Tested before the count goes down, so that the last use still has its result.
        if (count > 0) player.callAfter(strainTime, spawn);
        // Never goes below zero: 3 becomes 2, 1 becomes 0 and 0 stays 0. A count of 0 that was not
        // locked thus becomes locked without spawning anything.
        count = std::max(count, 1) - 1;
        locked = count == 0;
        display();
        save();
    }

    // Sets the full count rather than adding to what is left.
    void refill() const {
        locked = false;
        count = maxCount;
        refillPanel->setActive(false);
        display();
        save();
    }

    // The counter and the lock image never show together. At zero the text is left as it was,
    // since it is hidden.
    void display() const {
        counter->object().setActive(count > 0);
        lockImage->object().setActive(count <= 0 && locked);
        if (count <= 0) return;
        counter->text = std::to_string(count);
        counter->color = Color::white();
    }

    // Called after each use and refill, so that a restart neither gives uses back nor loses a
    // refill.
    void save() const {
        preferences().setInt(countKey, count);
        preferences().setInt(lockKey, locked ? 1 : 0);
        preferences().save();
    }
};

// Needs UI_Manager::Instance to exist already, as does pee().
PlayerController::Relief PlayerController::poo() {
    return {.player = *this,
            .spawn = &PlayerController::SpawnPoo,
            .count = pooCount,
            .locked = pooLocked,
            .maxCount = maxPooCount,
            .countKey = "PooCount",
            .lockKey = "PooLocked",
            .counter = pooCounterText,
            .lockImage = UI_Manager::Instance->pooLockImage,
            .refillPanel = UI_Manager::Instance->rewardPanel};
}

PlayerController::Relief PlayerController::pee() {
    return {.player = *this,
            .spawn = &PlayerController::SpawnPee,
            .count = peeCount,
            .locked = peeLocked,
            .maxCount = maxPeeCount,
            .countKey = "PeeCount",
            .lockKey = "PeeLocked",
            .counter = peeCounterText,
            .lockImage = UI_Manager::Instance->peeLockImage,
            .refillPanel = UI_Manager::Instance->peerewardPanel};
}

// The buttons are optional, but the counters and lock images are not, because load() displays the
// stored state through them.
void PlayerController::startReliefs() {
    UI_Manager::Instance->rewardPanel->setActive(false);
    showReliefButtons();
    if (pooBtn) pooBtn->interactable = true;
    if (peeBtn) peeBtn->interactable = true;
    poo().load();
    pee().load();
}

void PlayerController::showReliefButtons() const {
    if (pooBtn) pooBtn->object().setActive(true);
    if (peeBtn) peeBtn->object().setActive(true);
}

// Compares the lock before and after, so the message appears on the press that locks and not on
// later ones.
void PlayerController::DoPoo() {
    const bool wasLocked = pooLocked;
    poo().use();
    if (pooLocked && !wasLocked) logInfo("Poo is now locked");
}

void PlayerController::DoPee() {
    pee().use();
}

void PlayerController::UpdatePooUI() {
    poo().display();
}

void PlayerController::UpdatePeeUI() {
    pee().display();
}

void PlayerController::OnRewardAdWatched() {
    poo().refill();
}

void PlayerController::OnRewardAdPeeWatched() {
    pee().refill();
}

// Runs strainTime after the press, when the use has already been counted and saved.
void PlayerController::SpawnPoo() {
    if (!pooPrefab || !pooSpawnPoint) return;
    Object& dropping = instantiate(pooPrefab, pooSpawnPoint->position());
    // The landing point lies 1.2 ahead of the spawn point and 0.2 below it; the jump makes a
    // single hop while the object turns once.
    const Vec3 landing = pooSpawnPoint->position() + pooSpawnPoint->forward() * pooHopLength - worldUp * pooHopDrop;
    tweenJump(dropping, landing, pooHopHeight, 1, pooHopTime);
    tweenSpin(dropping, {360, 0, 0}, pooHopTime);
    growFromNothing(dropping);
    playEffect(&SoundManager::PooSound, 0.15f);
}

void PlayerController::SpawnPee() {
    if (!peePrefab || !peeSpawnPoint) return;
    Object& puddle = instantiate(peePrefab, *peeSpawnPoint);
    // The pose is local to the spawn point: no offset, and half a turn about the vertical axis.
    puddle.setLocalPose({}, euler(0, 180, 0));
    growFromNothing(puddle);
    puddle.destroy(puddleLife);
}

}  // namespace tocalune
