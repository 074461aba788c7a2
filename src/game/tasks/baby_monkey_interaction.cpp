/*
 * Runs the baby's feeding from the player's distance, the feed button and timers. While it is
 * unfed, onUpdate compares this frame's nearness with the last one's, starts or ends the begging
 * on a change, and swaps the shared eat and throw buttons for the feed button. OnInteract leads
 * either to rage, which falls back to begging, or to the meal, which sets hasEaten and so ends
 * both the updates and the response to clicks.
 */
#include "game/tasks/baby_monkey_interaction.h"

#include "engine/animation/animator.h"
#include "engine/core/search.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"
#include "game/shared/item_attachment.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

// Seconds.
constexpr float rageTime = 2.5f;
// Counted from the handover, the apple vanishes at 2, joy begins at 2.1 and the task completes at
// 3.5. joyTime counts from the start of joy, so idle returns at 7.1.
constexpr float eatingTime = 2;
constexpr float joyDelay = 2.1f;
constexpr float joyTime = 5;
constexpr float completionDelay = 3.5f;

void setShown(const Ref<Object>& emoji, bool shown) {
    if (emoji) emoji->setActive(shown);
}

}  // namespace

void BabyMonkeyInteraction::onStart() {
    if (interactButton) {
        interactButton->object().setActive(false);
        interactButton->onClick.add(this, &BabyMonkeyInteraction::OnInteract);
    }
    showOnly(nullptr);
}

void BabyMonkeyInteraction::onUpdate() {
    if (hasEaten) return;
    if (!player) {
        player = findByTag(playerTag);
        return;
    }
    // Stores the new answer and returns the old one, so that arriving and leaving each show up for
    // one frame.
    const bool wasNearby = std::exchange(playerNearby, distanceBetween(*player, object()) <= interactionDistance);
    // Far away in both frames, the shared buttons are left alone. The frame of leaving still
    // passes, to hand them back.
    if (!playerNearby && !wasNearby) return;

    if (!wasNearby) MonkeyAskForFood();
    if (!playerNearby) StopAskingForFood();

    // Beside the cage, feeding takes the place of eating and throwing.
    const PlayerController& hands = *PlayerController::Instance;
    const bool holding = static_cast<bool>(hands.heldItem);
    interactButton->object().setActive(holding && playerNearby);
    hands.eatBtn->setActive(holding && !playerNearby);
    hands.throwBtn->setActive(holding && !playerNearby);
}

void BabyMonkeyInteraction::MonkeyAskForFood() {
    play(baby_state::asking);
    setShown(hungryEmoji, true);
}

void BabyMonkeyInteraction::StopAskingForFood() {
    setShown(hungryEmoji, false);
}

void BabyMonkeyInteraction::OnInteract() {
    if (hasEaten) return;
    const Ref<Object> food = PlayerController::Instance->heldItem;
    // The right item counts only while its task is current; before that even an apple brings rage.
    if (isCurrentTask(task_id::giveApple) && food && food->tag == correctItemTag) {
        MonkeyReactHappy(*food);
    } else {
        MonkeyReactAngry();
    }
}

void BabyMonkeyInteraction::MonkeyReactAngry() {
    play(baby_state::angry);
    showOnly(angryEmoji);
    callAfter(rageTime, &BabyMonkeyInteraction::ResumeAskAfterAngry);
}

void BabyMonkeyInteraction::ResumeAskAfterAngry() {
    // The baby may have been fed during the 2.5 seconds of rage, and must not beg again over its
    // meal.
    if (hasEaten) return;
    setShown(angryEmoji, false);
    MonkeyAskForFood();
}

void BabyMonkeyInteraction::MonkeyReactHappy(Object& apple) {
    hasEaten = true;
    PlayerController::Instance->showEmptyHand();
    putOutOfPlay(apple);
    attachItem(apple, *ApplePositionInHand);
    apple.destroy(eatingTime);

    play(baby_state::taking);
    play(baby_state::eating);
    showOnly(happyEmoji);
    // onUpdate returns early once hasEaten is set, so nothing there would hide the button any
    // more.
    interactButton->object().setActive(false);

    callAfter(joyDelay, &BabyMonkeyInteraction::PlayHappyAnimation);
    callAfter(completionDelay, &BabyMonkeyInteraction::CompleteFeedTask);
}

void BabyMonkeyInteraction::PlayHappyAnimation() {
    play(baby_state::happy);
    player_hand::setGrab(false);
    PlayerController::Instance->_PlayerAnim->setFloat("ForwardVelocity", 0);
    callAfter(joyTime, &BabyMonkeyInteraction::ReturnToIdle);
}

void BabyMonkeyInteraction::ReturnToIdle() {
    play(baby_state::idle);
    setShown(happyEmoji, false);
}

void BabyMonkeyInteraction::CompleteFeedTask() {
    // Another task may have become current during the delay.
    if (!isCurrentTask(task_id::giveApple)) return;
    TaskManager::Instance->CompleteTask(task_id::giveApple);
    showOnly(nullptr);
}

void BabyMonkeyInteraction::play(const char* state) {
    if (monkeyAnimator) monkeyAnimator->play(state);
}

void BabyMonkeyInteraction::showOnly(const Ref<Object>& emoji) {
    // Given nullptr, this hides all three; setShown skips an emoji that is not set.
    for (const Ref<Object>& each : {happyEmoji, angryEmoji, hungryEmoji}) setShown(each, each == emoji);
}

}  // namespace tocalune
