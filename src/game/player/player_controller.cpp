/*
 * Connects the buttons to the player's actions and drives the hands each frame. A frame first
 * refreshes the aim, then lets the fill bar and the automatic checks act. Jumping and changing
 * skin are requests made from outside that are ignored when they cannot apply.
 */
#include "game/player/player_controller.h"

#include "engine/graphics/material.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "game/player/locomotion/character.h"
#include "game/player/skin_zone.h"
#include "game/shared/layers.h"
#include "game/shared/pickable_object.h"

namespace tocalune {

void PlayerController::onCreate() {
    // The first player created stays the shared instance; later ones do not replace it.
    if (!Instance) Instance = this;
}

void PlayerController::onStart() {
    enemyLayerMask = {layers::Enemy};
    actionBtn->onClick.add(this, &PlayerController::OnActionButtonClicked);
    shootBtn->onClick.add(this, &PlayerController::ShootGun);
    shockBtn->onClick.add(this, &PlayerController::ShockVisitor);
    shockBtn->object().setActive(false);
    startReliefs();
    GunInventeryButton();
}

void PlayerController::onUpdate() {
    if (canFindPickableitems) {
        FindPickableItems();
        FindDamageReceiver();
    }
    showReliefButtons();
    // Comes after aiming, so a bar whose target has just been lost stops in the same frame.
    if (isFilling) RewardeFillbar();
    CheckShockerAutoDetect();
    CheckWearableAutoDetect();
}

void PlayerController::Jump() {
    if (isGrounded) _player->DoJump(catJumpValue);
}

void PlayerController::ChangeTexture() {
    const int skin = preferences().getInt(offeredSkinKey);
    // A stored index outside the list leaves the present skin on.
    if (skin < 0 || skin >= std::ssize(PlayerHandTexture)) return;
    PlayerHandMaterial->setMainTexture(PlayerHandTexture[static_cast<std::size_t>(skin)]);
}

Ref<PickableObject> PlayerController::recordInHand() const {
    return pickableObjectInHand ? pickableObjectInHand->get<PickableObject>() : nullptr;
}

void PlayerController::snapMonkeyModel() const {
    _Monkeyplayer->setPose(MonkeyplayerPosition->position(), MonkeyplayerPosition->rotation());
}

}  // namespace tocalune
