/*
 * Offers a button while the player stands near with empty hands and looks at the machine, and
 * gives out one random item for a press. onUpdate first finds the player and from then on shows or
 * hides the button. A press starts the dispense routine, which plays the gesture and the sound,
 * moves the item down the chute and hands it over to physics. isSpawning ignores further presses
 * until that routine ends.
 */
#include "game/player/props/vending_machine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/search.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"

namespace tocalune {

DrinkMachine::DrinkMachine()
    : VendingMachine({.pressState = "ButtonpressDrink",
                      .emptyWarning = "⚠️ No drinks assigned to Drink Machine!",
                      .reportsMissingParts = true}) {}

FoodMachine::FoodMachine()
    : VendingMachine({.pressState = "ButtonPress",
                      .emptyWarning = "⚠️ No fruits assigned to Food Machine!",
                      .reportsMissingParts = false}) {}

// The first machine created becomes Instance; later ones leave it alone.
void DrinkMachine::onCreate() {
    if (!Instance) Instance = this;
}

void FoodMachine::onCreate() {
    if (!Instance) Instance = this;
}

void VendingMachine::onStart() {
    if (!machineButton) return;
    machineButton->object().setActive(false);
    machineButton->onClick.add(this, &VendingMachine::OnMachineButtonClicked);
}

void VendingMachine::onUpdate() {
    if (!playerController) {
        // Repeated each frame until an object with the tag and a PlayerController turns up. The
        // camera is copied at that moment only.
        if (const Ref<Object> found = findByTag(playerTag)) {
            playerController = found->get<PlayerController>();
            player = found;
            if (playerController) playerCamera = playerController->mainCamera;
        }
    } else if (hasItsParts()) {
        const bool wanted = isWanted();
        if (machineButton->object().activeSelf() != wanted) machineButton->object().setActive(wanted);
    }
}

// Runs each frame, so a machine that reports missing parts repeats its message until they are
// there; the food machine stays silent.
bool VendingMachine::hasItsParts() const {
    if (!playerCamera) {
        if (kind_.reportsMissingParts) logWarning("Player Camera not assigned in PlayerController!");
        return false;
    }
    if (!machineButton && kind_.reportsMissingParts) logError("machineButton is NOT assigned in inspector!");
    return static_cast<bool>(machineButton);
}

// The cheap tests come first, so the ray is cast only for a player near enough with empty hands.
bool VendingMachine::isWanted() const {
    if (playerController->IsHoldingItem() || !player || distanceBetween(*player, object()) > lookRange) return false;
    const Object& eye = playerCamera->object();
    const auto hit = rayCast({eye.position(), eye.forward()}, lookRange);
    // The first thing hit must belong to the machine, so a wall in between hides the button. Hits
    // on its child objects count too.
    return hit && hit->object().isWithin(object());
}

void VendingMachine::OnMachineButtonClicked() {
    if (isSpawning) return;
    _PlayerAnim->setBool("Eat", true);
    MachineBtn->play(kind_.pressState);
    logInfo("Player pressed machine button (Eat anim trigger)");
    startRoutine(dispense());
}

Routine VendingMachine::dispense() {
    isSpawning = true;
    co_await seconds(playerAnimDelay);
    _PlayerAnim->setBool("Eat", false);
    _PlayerAnim->setFloat("ForwardVelocity", 0);
    if (machineSound) machineSound->play();
    co_await seconds(spawnDelay);

    if (fruitPrefabs.empty()) {
        logWarning("{}", kind_.emptyWarning);
        // Without this, the early exit would leave the machine deaf to all later presses.
        isSpawning = false;
        co_return;
    }
    const Ref<Object> item = instantiate(random().pick(fruitPrefabs), spawnPoint->position(), spawnPoint->rotation());
    const Ref<RigidBody> body = item->get<RigidBody>();
    // Keeps gravity and collisions from moving the item while the slide sets its position.
    if (body) body->setKinematic(true);

    // Whoever takes the item hangs it on a hand.
    const auto inChute = [&item] { return item && !item->parent(); };
    // Each of the two stretches takes half the time, whatever its length: a slideDuration of 1
    // second gives 0.5 each.
    const float stretchTime = slideDuration / 2;
    const Ref<Object> stops[] = {spawnPoint, slideMidPoint, slideEndPoint};
    for (int stretch = 0; stretch < 2; ++stretch) {
        // Once someone takes the item or it is destroyed, both stretches end at once and its
        // position is left alone.
        for (float elapsed = 0; elapsed < stretchTime && inChute();) {
            elapsed += deltaTime();
            item->setPosition(lerp(stops[stretch]->position(), stops[stretch + 1]->position(), elapsed / stretchTime));
            co_await nextFrame();
        }
    }
    // Skipped for an item already taken, which would otherwise be set moving while in the hand.
    // The small downward push starts the fall.
    if (body && inChute()) body->setKinematic(false).addForce(worldUp * -0.2f, ForceMode::Impulse);
    isSpawning = false;
}

}  // namespace tocalune
