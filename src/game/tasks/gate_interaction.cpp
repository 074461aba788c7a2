/*
 * Opens the gate when the player comes near holding the key while the gate's task is current. The
 * updates watch the distance, the step from far to near starts one attempt, and a matching item
 * starts the routine that spends the key, saves the open state and later completes the task. At
 * the start the saved state is restored, then reconciled with the task chain one frame later.
 */
#include "game/tasks/gate_interaction.h"

#include "engine/animation/animator.h"
#include "engine/core/search.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

constexpr float openingTime = 2;  // seconds

}  // namespace

void GateInteraction::onStart() {
    hideButton();
    if (preferences().getInt(openedKey) == 1) standOpen();
    startRoutine(agreeWithChain());
}

void GateInteraction::standOpen() {
    isOpened = true;
    if (gateAnimator) gateAnimator->play("Open", 0, 1);
}

/// An interrupted opening completes its task, and a damaged save does not shut the player in.
Routine GateInteraction::agreeWithChain() {
    // Read before the wait, because a gate the player opens during that frame completes its task
    // in OpenGateSequence.
    const bool savedOpen = isOpened;
    // The manager knows its current task only after the starts.
    co_await nextFrame();
    if (savedOpen && isCurrentTask(taskID)) TaskManager::Instance->CompleteTask(taskID);
    if (!isOpened && TaskManager::Instance && !TaskManager::Instance->isStillToDo(taskID)) standOpen();
}

void GateInteraction::onUpdate() {
    if (isOpened) return;
    if (!player) {
        player = findByTag(playerTag);
        return;
    }
    // The exchange stores the new reading and yields the old one: moving from 1.6 to 1.4 metres
    // with a 1.5 limit tries once, and staying there does nothing more.
    const bool wasNearby = std::exchange(playerNearby, distanceBetween(*player, object()) <= interactDistance);
    if (playerNearby && !wasNearby) TryAutoOpenGate();
}

void GateInteraction::TryAutoOpenGate() {
    if (isOpened || !isCurrentTask(taskID)) return;
    const Ref<Object> item = player_hand::item();
    if (!item) {
        logDebug("You are not holding anything!");
    } else if (item->tag == requiredItemTag) {
        startRoutine(OpenGateSequence(item));
    } else {
        logDebug("This is not the right key!");
    }
}

Routine GateInteraction::OpenGateSequence(Ref<Object> key) {
    // Set before the wait, so onUpdate returns early and no second attempt starts meanwhile.
    isOpened = true;
    hideButton();
    player_hand::takeAway();
    key->destroy();
    if (gateAnimator) gateAnimator->setTrigger("Open");
    player_hand::setGrab(false);
    preferences().setInt(openedKey, 1);
    preferences().save();

    co_await seconds(openingTime);
    TaskManager::Instance->CompleteTask(taskID);
}

void GateInteraction::ResetGateState() {
    isOpened = false;
    preferences().remove(openedKey);
    if (gateAnimator) gateAnimator->play("Closed", 0, 1);
    hideButton();
}

void GateInteraction::hideButton() {
    if (interactButton) interactButton->object().setActive(false);
}

}  // namespace tocalune
