/*
 * Plays out what befalls a visitor: fire, shock, a bullet, a blow or a dance. The deadly ones meet
 * in markDead, which sets the flag that ends movement in onUpdate and clears away the teasing and
 * any food in flight. Fire and shock then destroy the object themselves, whereas dropDead leaves a
 * body and reports it to the manager after a delay. The harmless ones set isPaused, which holds
 * the visit's currentRoutine until they are over.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/contact.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/visitors/cash_on.h"
#include "game/visitors/skeleton_replace.h"
#include "game/visitors/visitor_manager_script.h"
#include "game/visitors/visitor_script.h"

namespace tocalune {
namespace {

// All in seconds.
constexpr float burnTime = 3;
constexpr float burntBodyTime = 3;
constexpr float shockTime = 2;
constexpr float shockedBodyTime = 1.5f;
constexpr float deathReportDelay = 3;
constexpr float celebrationTime = 3;
constexpr float angerTime = 2;
constexpr float standUpTime = 1;

void switchOn(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    effect->object().setActive(true);
    effect->play();
}

void switchOff(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    effect->stop();
    effect->object().setActive(false);
}

}  // namespace

void VisitorScript::onContact(const Contact& contact) {
    if (isDead) return;
    const std::string& tag = contact.other.object().tag;
    // Neither flag is cleared again once its reaction has begun, so touching the same hazard twice
    // does not start a second routine.
    if (tag == "Lighter" && !isOnFire) {
        startRoutine(FireReaction());
    } else if (tag == "ELectric" && !isElectricReaction) {
        startRoutine(ElectricReaction());
        logInfo("electric");
    } else if (tag == "Bullet") {
        animator->setTrigger("Die");
        dropDead();
    }
}

Routine VisitorScript::FireReaction() {
    isOnFire = true;
    currentTarget = nullptr;
    animator->setTrigger("OnFire");
    switchOn(fireEffect);
    co_await seconds(burnTime);
    switchOff(fireEffect);
    markDead();
    // The manager is not called here. It learns of the death from onDestroy, 3 seconds after the
    // flames go out, and takes the visitor's places back then.
    object().destroy(burntBodyTime);
}

void VisitorScript::Shock() {
    startRoutine(ElectricReaction());
}

Routine VisitorScript::ElectricReaction() {
    isElectricReaction = true;
    currentTarget = nullptr;
    switchOn(ElectricEffect);
    if (const Ref<skeletonreplace> models = object().get<skeletonreplace>()) models->ReplaceModel();
    logInfo("ElectricReaction");
    co_await seconds(shockTime);
    switchOff(ElectricEffect);
    markDead();
    co_await seconds(shockedBodyTime);
    object().destroy();
}

void VisitorScript::dropDead() {
    // Both a bullet and the damage receiver's died event lead here, so a second report of the same
    // death must change nothing.
    if (isDead) return;
    markDead();
    stopAllRoutines();
    currentTarget = nullptr;
    // The routines that would have put these out have just been stopped.
    switchOff(fireEffect);
    switchOff(ElectricEffect);
    if (const Ref<Collider> collider = object().get<Collider>()) collider->setEnabled(false);
    // This has to follow stopAllRoutines, which would otherwise stop the death report as well.
    startRoutine(HandleDeathSequence());
}

void VisitorScript::markDead() {
    isDead = true;
    // Only a visitor still teasing calms the baby. One that is already running away has cleared
    // the flag and done so itself.
    if (std::exchange(isTeasing, false)) playOnBaby(baby_state::idle);
    stopTeaseSound();
    removeFood();
}

Routine VisitorScript::HandleDeathSequence() {
    co_await seconds(deathReportDelay);
    if (manager) {
        manager->OnVisitorKilled(object());
    } else {
        object().destroy();
    }
}

void VisitorScript::StartDance() {
    isDancing = true;
    isPaused = true;
    animator->setBool("Dance", true);
    if (danceClip && audioSource) {
        audioSource->clip = danceClip;
        audioSource->loop = true;
        audioSource->play();
    }
    if (CashOn::Instance) CashOn::Instance->cashOnParticle();
}

void VisitorScript::StopDance() {
    isDancing = false;
    animator->setBool("Dance", false);
    if (audioSource) {
        audioSource->loop = false;
        audioSource->stop();
    }
    if (CashOn::Instance) CashOn::Instance->cashOffParticle();
    isPaused = false;
}

void VisitorScript::Celebrate() {
    isPaused = true;
    if (animator) animator->setBool("Dance", true);
    // Started with startRoutine, not StartRoutine: the pause holds whatever runs as
    // currentRoutine, so a resume placed there would wait for itself. StartRoutine would also
    // replace the visit that is to go on afterwards.
    startRoutine(ResumeAfterDelay(celebrationTime));
}

Routine VisitorScript::ResumeAfterDelay(float delay) {
    co_await seconds(delay);
    if (animator) animator->setBool("Dance", false);
    isPaused = false;
}

void VisitorScript::ReactToHit() {
    // A blow during the reaction is ignored, so the fall, the anger and the rise are not overlaid
    // by a second set.
    if (!isReactingToHit) startRoutine(HitReactionRoutine());
}

Routine VisitorScript::HitReactionRoutine() {
    isReactingToHit = true;
    isPaused = true;
    currentTarget = nullptr;
    if (animator) {
        clearGaits();
        animator->setTrigger("Fall");
    }
    if (audioSource && !reactionClips.empty()) audioSource->playOneShot(random().pick(reactionClips));
    // The time on the ground varies from 2 to 3.5 seconds. With 2 seconds of anger and 1 to stand
    // up, the visit is held for 5 to 6.5 seconds.
    co_await seconds(random().range(2, 3.5f));

    if (animator) animator->setTrigger("Angry");
    if (audioSource && scaredClip) audioSource->playOneShot(scaredClip);
    co_await seconds(angerTime);

    if (animator) animator->setTrigger("StandUp");
    co_await seconds(standUpTime);

    if (animator) animator->setBool("isIdle", true);
    isPaused = false;
    currentState = State::Idle;
    isReactingToHit = false;
}

}  // namespace tocalune
