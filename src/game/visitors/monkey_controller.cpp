/*
 * Runs a routine that looks for a sufficiently annoyed visitor, then throws the held item, fetches
 * one from nearby, taunts or idles. The shared state is heldItem: a pickup sets it, a throw clears
 * it, and the loop picks its branch by it. ThrowAtNearestVisitor lets other code ask for a throw,
 * under the same cooldown as the loop. Gestures play on the player's hands animator, and their
 * sounds on the monkey's own audio source.
 */
#include "game/visitors/monkey_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "game/player/player_controller.h"
#include "game/visitors/throwable_item.h"
#include "game/visitors/visitor.h"

namespace tocalune {
namespace {

constexpr float throwRetryPause = 0.1f;  // seconds
constexpr float tauntPause = 0.8f;       // seconds
constexpr float arcShare = 0.2f;         // of the lift that the arc's angle would give

Ref<Animator> hands() {
    return PlayerController::Instance ? PlayerController::Instance->handsAnimator : nullptr;
}

Ref<ThrowableItem> throwableOf(const Ref<Object>& item) {
    return item ? item->get<ThrowableItem>() : nullptr;
}

}  // namespace

void MonkeyController::onStart() {
    audioSource = object().get<AudioSource>();
    // Until this is set, onEnable starts nothing. An onEnable that came first would otherwise
    // start one loop, and the next line a second.
    hasStarted_ = true;
    loop_ = startRoutine(BehaviorLoop());
}

void MonkeyController::onEnable() {
    // Hiding the player, as a vehicle does, ends the loop.
    if (hasStarted_ && !loop_.running()) loop_ = startRoutine(BehaviorLoop());
}

Routine MonkeyController::BehaviorLoop() {
    while (true) {
        const Ref<Visitor> target = FindMostAnnoyingVisitorInRange();
        const bool hasTarget = static_cast<bool>(target);
        if (hasTarget && heldItem) {
            TryThrowAt(target->object());
            // During the cooldown the throw does nothing, so the loop asks again every 0.1 s until
            // one goes through.
            co_await seconds(throwRetryPause);
            continue;
        }
        const Ref<Object> item = heldItem ? nullptr : FindNearestItem();
        if (item) {
            const RoutineHandle pickUp = startRoutine(PickupItemCoroutine(item));
            // With a target in range no further pause follows, so the next pass can throw the item
            // at once.
            co_await pickUp;
        } else if (hasTarget) {
            PlayTaunt();
            co_await seconds(tauntPause);
        }
        // With a target, the branches above have already waited. Without one, this wait keeps an
        // idle pass from spinning without ever yielding.
        if (!hasTarget) co_await seconds(idleSearchInterval);
    }
}

Ref<Visitor> MonkeyController::FindMostAnnoyingVisitorInRange() const {
    Ref<Visitor> worst;
    for (const Ref<Collider>& collider : overlapSphere(object().position(), visitorSenseRadius, visitorLayer)) {
        const Ref<Visitor> visitor = collider->object().get<Visitor>();
        if (!visitor || visitor->annoyanceLevel < annoyanceThreshold) continue;
        // The threshold itself counts as annoyed, and of equally annoyed visitors the first found
        // wins.
        if (!worst || visitor->annoyanceLevel > worst->annoyanceLevel) worst = visitor;
    }
    return worst;
}

Ref<Object> MonkeyController::FindNearestItem() const {
    Ref<Object> nearest;
    for (const Ref<Collider>& collider : overlapSphere(object().position(), itemPickupRadius, itemLayer)) {
        Object& item = collider->object();
        const Ref<ThrowableItem> throwable = throwableOf(item);
        if (!throwable || throwable->isHeld) continue;
        if (!nearest || distanceBetween(object(), item) < distanceBetween(object(), *nearest)) nearest = item;
    }
    return nearest;
}

Routine MonkeyController::PickupItemCoroutine(Ref<Object> item) {
    const Ref<ThrowableItem> throwable = throwableOf(item);
    if (!throwable || throwable->isHeld) co_return;
    gesture("Pickup", pickupSfx);
    co_await seconds(pickupDuration);
    // The item can disappear during the wait, so the reference is tested again before it is used.
    if (!throwable) co_return;
    throwable->PickUp(*holdPoint, object());
    heldItem = item;
    if (hands()) hands()->setBool("Holding", true);
}

void MonkeyController::ThrowAtNearestVisitor() {
    if (const Ref<Visitor> target = FindMostAnnoyingVisitorInRange()) TryThrowAt(target->object());
}

void MonkeyController::TryThrowAt(const Object& target) {
    const Ref<ThrowableItem> throwable = throwableOf(heldItem);
    if (!throwable || gameTime() - lastThrowTime < throwCooldown) return;

    // Aims at a point above the target's position, measured from the hold point rather than from
    // the monkey.
    const Vec3 direction = target.position() + worldUp - holdPoint->position();
    holdPoint->setRotation(lookRotation(direction));
    gesture("Throw", throwSfx);
    throwable->Throw(GetThrowVelocity(normalized(direction)));
    lastThrowTime = gameTime();
    heldItem = nullptr;
    if (hands()) hands()->setBool("Holding", false);
}

Vec3 MonkeyController::GetThrowVelocity(Vec3 direction) const {
    // Expects a unit direction, as its length scales the speed. By default the lift is tan 15° ×
    // 0.2, about 0.054, so a level throw leaves at 10 m/s forward and about 0.54 m/s upward.
    return (direction + worldUp * (std::tan(toRadians(throwArcAngle)) * arcShare)) * throwForce;
}

void MonkeyController::TestThrowForward() {
    constexpr float forwardSpeed = 10;
    constexpr float upwardSpeed = 5;
    const Ref<ThrowableItem> throwable = throwableOf(heldItem);
    if (!throwable) return;
    // This throw has a fixed velocity and neither checks nor restarts the cooldown.
    throwable->Throw(object().forward() * forwardSpeed + worldUp * upwardSpeed);
    heldItem = nullptr;
}

void MonkeyController::PlayTaunt() {
    gesture("Taunt", tauntSfx);
}

void MonkeyController::gesture(std::string_view trigger, const ClipPtr& sound) {
    if (hands()) hands()->setTrigger(trigger);
    if (audioSource && sound) audioSource->playOneShot(sound);
}

}  // namespace tocalune
