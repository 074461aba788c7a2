/*
 * Takes a naughty visitor to the cage entrance, inside, through a spell of teasing and out again
 * in fright. The routines here only set currentState and currentTarget and wait for hasReached,
 * while onUpdate does the moving, so a wait ends only if the walk is kept going. TeaseMonkey gives
 * way to ScaredAndRun when its time is up, the player comes near or HitByPlayer is called, and
 * isTeasing tells the loop that the flight has begun elsewhere.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/visitors/visitor_script.h"

namespace tocalune {
namespace {

// Wider than the 0.05 metres at which the walk itself arrives, so a routine can move on to the
// next waypoint without a stop.
constexpr float waypointReach = 0.3f;  // metres
constexpr float teaseVolume = 0.2f;
constexpr float teasePitch = 0.9f;
constexpr float startleTime = 0.2f;  // seconds

}  // namespace

Routine VisitorScript::NaughtyVisitorRoutine() {
    currentState = State::WalkingToView;
    currentTarget = cageEntryPoint;
    animator->setBool("isWalking", true);
    // A long frame can carry it right onto the entrance, and then the walk has already sent it on.
    co_await until([&] { return hasReached(cageEntryPoint) || cageWalk_.running(); });
    const RoutineHandle inside = enterCage();
    co_await inside;
}

RoutineHandle VisitorScript::enterCage() {
    // Both arrive and NaughtyVisitorRoutine call this, and the second caller gets the walk already
    // under way instead of starting another.
    if (!cageWalk_.running()) cageWalk_ = startRoutine(GoInsideCage());
    return cageWalk_;
}

Routine VisitorScript::GoInsideCage() {
    currentState = State::WalkingToView;
    currentTarget = cageInsidePoint;
    animator->setBool("isWalking", true);
    co_await until([&] { return hasReached(cageInsidePoint) && !isDead; });

    animator->setBool("isWalking", false);
    // The wait ends up to 0.3 metres short, and this closes the gap.
    object().setPosition(cageInsidePoint->position());
    if (babyMonkey) object().setRotation(lookRotation(directionToBaby()));
    teaseLoop_.stop();
    teaseLoop_ = startRoutine(TeaseMonkey());
}

Routine VisitorScript::TeaseMonkey() {
    currentState = State::Teasing;
    isTeasing = true;
    clearGaits();
    playOnBaby(baby_state::angry);
    animator->play("Tease");
    if (teaseClip) {
        audioSource->clip = teaseClip;
        audioSource->loop = true;
        audioSource->volume = teaseVolume;
        audioSource->pitch = teasePitch;
        audioSource->play();
    }

    const float duration = random().range(3, 5);
    // ScaredAndRun clears isTeasing, so when something else has started it the loop ends without
    // starting it again.
    for (float timer = 0; isTeasing;) {
        timer += deltaTime();
        if (babyMonkey) turnToward(horizontal(directionToBaby()));
        if (playerIsNear() || timer >= duration) {
            startRoutine(ScaredAndRun());
            break;
        }
        co_await nextFrame();
    }
    stopTeaseSound();
}

void VisitorScript::HitByPlayer() {
    if (isNaughty && currentState == State::Teasing && !isDead) startRoutine(ScaredAndRun());
}

Routine VisitorScript::ScaredAndRun() {
    // Several places can start the flight, some of them in the same frame. The state is set before
    // the first wait, so later starts stop here.
    if (currentState == State::RunningAway) co_return;
    isTeasing = false;
    currentState = State::RunningAway;
    animator->resetTrigger("Tease");
    animator->setBool("isWalking", false);
    animator->setBool("isIdle", false);
    animator->play("Scared");
    playOnBaby(baby_state::idle);
    // Stopping the source silences all that it plays, so the teasing must end before the scream begins.
    stopTeaseSound();
    if (scaredClip) audioSource->playOneShot(scaredClip);
    co_await seconds(startleTime);

    animator->resetTrigger("Scared");
    animator->setBool("isRunning", true);
    // The way out leads back through the entrance before it turns to the exit. The state stays at
    // RunningAway, so changing the target is enough to steer the run.
    currentTarget = cageEntryPoint;
    co_await until([&] { return hasReached(cageEntryPoint); });
    currentTarget = exitPoint;
    co_await until([&] { return hasReached(exitPoint); });

    animator->setBool("isRunning", false);
    animator->setBool("isIdle", true);
    // Idle ends the walking in onUpdate. The visitor then stands for 1 second here, 1.5 in
    // ExitAndDespawn and, by default, 8 in DespawnVisitor before it is removed.
    currentState = State::Idle;
    co_await seconds(1);
    const RoutineHandle leaving = startRoutine(ExitAndDespawn());
    co_await leaving;
}

bool VisitorScript::hasReached(const Ref<Object>& point) const {
    return point && distanceBetween(object(), *point) < waypointReach;
}

bool VisitorScript::playerIsNear() const {
    return player && distanceBetween(object(), *player) < playerDetectionRange;
}

void VisitorScript::stopTeaseSound() {
    // The loop flag is cleared below, so a second call does nothing. TeaseMonkey makes one after
    // starting ScaredAndRun, and without this check it could cut off the scream.
    if (!audioSource || !audioSource->loop || audioSource->clip != teaseClip) return;
    audioSource->stop();
    audioSource->loop = false;
    // The same source plays the other clips, which should not keep the lowered pitch.
    audioSource->pitch = 1;
}

void VisitorScript::playOnBaby(std::string_view state) {
    const Ref<BabyMonkeyInteraction>& baby = BabyMonkeyInteraction::Instance;
    if (baby && baby->monkeyAnimator) baby->monkeyAnimator->play(state);
}

}  // namespace tocalune
