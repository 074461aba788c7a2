/*
 * Shows the button while the player is inside the trigger and runs one routine per accepted press,
 * first the wobble and then the fruit. The trigger methods keep playerNear, without which a press
 * is ignored, and shaking blocks a second routine while one runs. onStart must record startRot
 * beforehand, as the wobble is measured from it.
 */
#include "game/player/props/tree_shake.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"

namespace tocalune {

void TreeShake::onStart() {
    startRot = object().localRotation();
    shakeButton->object().setActive(false);
    shakeButton->onClick.add(this, &TreeShake::OnShakeButtonPressed);
}

void TreeShake::onTriggerEnter(Collider& other) {
    if (other.object().tag != playerTag) return;
    playerNear = true;
    shakeButton->object().setActive(true);
    PlayerController::Instance->_PlayerAnim->setBool("Grab", true);
}

void TreeShake::onTriggerExit(Collider& other) {
    if (other.object().tag != playerTag) return;
    playerNear = false;
    shakeButton->object().setActive(false);
    // With something in the hand, the grab pose has to stay on after leaving the tree.
    if (PlayerController::Instance->pickableObjectInHand) {
        logDebug("false");
    } else {
        PlayerController::Instance->_PlayerAnim->setBool("Grab", false);
        logDebug("else_false");
    }
}

void TreeShake::OnShakeButtonPressed() {
    if (playerNear && !shaking) startRoutine(shake());
}

Routine TreeShake::shake() {
    shaking = true;
    for (float elapsed = 0; elapsed < shakeTime;) {
        // Set from startRot each time and not added to the last pose, so the tree swings within 8
        // degrees either way and cannot drift.
        object().setLocalRotation(startRot * euler(shakeAngle * std::sin(gameTime() * shakeSpeed), 0, 0));
        elapsed += deltaTime();
        co_await nextFrame();
    }
    object().setLocalRotation(startRot);

    for (int i = 0; i < fruitsToSpawn && !fruitPrefabs.empty(); ++i) {
        const Vec3 scatter{random().range(-0.5f, 0.5f), 0, random().range(-0.5f, 0.5f)};
        instantiate(random().pick(fruitPrefabs), spawnPoint->position() + scatter);
        co_await seconds(0.1f);
    }
    shaking = false;
}

}  // namespace tocalune
