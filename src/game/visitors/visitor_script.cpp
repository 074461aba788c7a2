/*
 * Carries a visitor through its stay: to a view point, a while of watching and perhaps throwing
 * food, then to the exit and away. Routines choose currentState and currentTarget, onUpdate does
 * the walking from those two, and arrive picks the next step by state. StartRoutine runs a single
 * replaceable routine that isPaused can hold, while startRoutine runs others beside it that the
 * pause does not touch. A normal visitor ends in ExitAndDespawn, which leaves its removal to the
 * manager.
 */
#include "game/visitors/visitor_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/player/damage_receiver.h"
#include "game/visitors/visitor_manager_script.h"

namespace tocalune {
namespace {

constexpr float arrivalDistance = 0.05f;  // metres
constexpr float throwWindUp = 0.5f;       // seconds
constexpr float foodFlightTime = 0.8f;    // seconds
constexpr float foodArcHeight = 2;        // metres
constexpr float exitPause = 1.5f;         // seconds

}  // namespace

void VisitorScript::onCreate() {
    if (const Ref<DamageReceiver> receiver = object().get<DamageReceiver>()) {
        receiver->died.add(this, &VisitorScript::dropDead);
    }
}

void VisitorScript::onStart() {
    // A spawner holds its naughty visitors back until the cage is free, and then sends them off itself.
    if (!isNaughty) {
        StartRoutine(WaitForViewSlot());
    } else if (!manager) {
        StartRoutine(NaughtyVisitorRoutine());
    }
}

void VisitorScript::onUpdate() {
    if (isDead) return;
    // Walking takes both a walking state and a target, so a reaction can halt the visitor just by
    // emptying currentTarget.
    const bool onTheWay = currentState == State::WalkingToView || currentState == State::WalkingToExit ||
                          currentState == State::RunningAway;
    if (onTheWay && currentTarget) MoveTowardsTarget();
    // TeaseMonkey makes the same test. Whichever start comes second finds the state at RunningAway
    // and ends at once.
    if (isNaughty && currentState == State::Teasing && playerIsNear()) startRoutine(ScaredAndRun());
}

void VisitorScript::onDestroy() {
    removeFood();
    // A visitor that left by the exit or whose death was reported is off the list already, so only
    // one destroyed before that is reported here.
    if (manager && manager->lists(object())) manager->OnVisitorKilled(object());
}

void VisitorScript::StartRoutine(Routine routine) {
    StopCurrentRoutine();
    currentRoutine = startRoutine(RoutineWrapper(std::move(routine)));
}

void VisitorScript::StopCurrentRoutine() {
    std::exchange(currentRoutine, {}).stop();
}

// Steps the inner routine by hand so that a pause can fall between two steps. A wait already begun
// runs on during the pause: if a 2-second wait is paused after 1 second and released after 4, the
// routine goes on at 4, not at 5.
Routine VisitorScript::RoutineWrapper(Routine inner) {
    while (true) {
        if (isPaused) {
            co_await nextFrame();
        } else if (inner.step()) {
            co_await inner.waitingFor();
        } else {
            currentRoutine = {};
            co_return;
        }
    }
}

void VisitorScript::AssignViewPoint(int index) {
    myViewIndex = index;
    hasViewSlot = true;
    currentTarget = manager->viewPoints.at(index);
    currentState = State::WalkingToView;
    setWalking(true);
}

Routine VisitorScript::WaitForViewSlot() {
    while (!hasViewSlot && !manager) co_await nextFrame();
    // The manager's SetupVisitor may have assigned a point already, and claiming another would
    // leave the first one occupied.
    if (!hasViewSlot) AssignViewPoint(manager->GetAvailableViewPointIndex());
}

void VisitorScript::MoveTowardsTarget() {
    const Vec3 from = object().position();
    const Vec3 to = currentTarget->position();
    // Judged before this frame's step, so a step that lands on the target is followed by arrive in
    // the next frame.
    if (glm::distance(from, to) <= arrivalDistance) {
        object().setPosition(to);
        arrive();
        return;
    }
    const float speed = currentState == State::RunningAway ? runAwaySpeed : moveSpeed;
    object().setPosition(moveTowards(from, to, speed * deltaTime()));
    turnToward(to - from);
    if (!animator->getBool("isWalking")) setWalking(true);
}

void VisitorScript::arrive() {
    setWalking(false);
    // RunningAway has no branch, because ScaredAndRun watches for its own waypoints and sets the
    // next target itself.
    if (currentState == State::WalkingToExit) {
        startRoutine(ExitAndDespawn());
    } else if (currentState == State::WalkingToView && isNaughty) {
        enterCage();
    } else if (currentState == State::WalkingToView && !hasStartedReaction) {
        hasStartedReaction = true;
        startRoutine(AtViewPointRoutine());
    }
}

Routine VisitorScript::AtViewPointRoutine() {
    currentState = State::Reacting;
    setWalking(false);
    if (babyMonkey) object().setRotation(lookRotation(horizontal(directionToBaby())));
    if (!reactionClips.empty()) {
        audioSource->clip = random().pick(reactionClips);
        audioSource->play();
    }
    co_await seconds(random().range(1, 3));
    // The throw runs beside the viewing time and does not lengthen it. By default the visitor
    // leaves 11 to 13 seconds after it arrived.
    if (random().value() <= throwChance) startRoutine(ThrowFood());
    co_await seconds(viewDuration);

    setWalking(true);
    currentState = State::WalkingToExit;
    currentTarget = exitPoint;
    hasStartedReaction = false;
}

Routine VisitorScript::ThrowFood() {
    if (!foodPrefab || !babyMonkey) co_return;
    animator->play("Throw");
    co_await seconds(throwWindUp);
    // The visitor may have died or the baby gone during the wind-up.
    if (isDead || !babyMonkey) co_return;

    const Vec3 start = handPoint->position();
    const Vec3 target = babyMonkey->position() + worldUp;
    foodInAir_ = instantiate(foodPrefab, start);
    // The food follows a straight line with a sine arc on top: at 0.4 of 0.8 seconds t is 0.5 and
    // it is 2 metres above the line, and at t = 1 the arc is back to 0. The loop also ends if
    // markDead removes the food in mid-air.
    for (float elapsed = 0; elapsed < foodFlightTime && foodInAir_;) {
        elapsed += deltaTime();
        const float t = elapsed / foodFlightTime;
        foodInAir_->setPosition(lerp(start, target, t) + worldUp * (foodArcHeight * std::sin(pi * t)));
        co_await nextFrame();
    }
    removeFood();
}

Routine VisitorScript::ExitAndDespawn() {
    // Leaving the walking state keeps onUpdate from calling arrive again and starting a second
    // exit.
    currentState = State::Idle;
    setWalking(false);
    co_await seconds(exitPause);
    if (manager) startRoutine(manager->DespawnVisitor(object(), myViewIndex));
}

void VisitorScript::setWalking(bool walking) {
    animator->setBool("isWalking", walking);
    animator->setBool("isIdle", !walking);
}

void VisitorScript::clearGaits() {
    for (const char* gait : {"isWalking", "isRunning", "isIdle"}) animator->setBool(gait, false);
}

void VisitorScript::turnToward(Vec3 direction) {
    if (normalized(direction) == Vec3{}) return;
    // A share of the remaining turn is made each frame, so it slows towards the end: at speed 5
    // and a frame of 0.02 seconds, the share is a tenth.
    object().setRotation(slerp(object().rotation(), lookRotation(direction), rotationSpeed * deltaTime()));
}

Vec3 VisitorScript::directionToBaby() const {
    return babyMonkey->position() - object().position();
}

void VisitorScript::removeFood() {
    if (foodInAir_) foodInAir_->destroy();
}

}  // namespace tocalune
