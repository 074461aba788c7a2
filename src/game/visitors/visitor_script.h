#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class Animator;
class AudioSource;
class ParticleSystem;
class VisitorManagerScript;

/// One visitor of the zoo: watches and feeds the baby monkey or, if naughty, teases it, and suffers the pranks.
class VisitorScript : public Behaviour {
public:
    enum class State { Waiting, WalkingToView, Reacting, WalkingToExit, Idle, Teasing, RunningAway, HitReaction };

    // Filled in by the spawner
    Ref<VisitorManagerScript> manager;
    Ref<Object> exitPoint;
    Ref<Object> babyMonkey;
    Ref<Object> cageEntryPoint;
    Ref<Object> cageInsidePoint;
    Ref<Object> player;

    Template foodPrefab;
    Ref<Object> handPoint;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    std::vector<ClipPtr> reactionClips;
    ClipPtr teaseClip;
    ClipPtr scaredClip;
    ClipPtr danceClip;
    Ref<ParticleSystem> fireEffect;
    Ref<ParticleSystem> ElectricEffect;
    Ref<Object> faceAnchor;
    Ref<Object> headAnchor;
    Ref<Object> PacifierAnchor;

    bool isNaughty = false;
    float moveSpeed = 2;             ///< metres a second
    float runAwaySpeed = 4;          ///< metres a second
    float rotationSpeed = 5;         ///< share of the turn made each second
    float viewDuration = 10;         ///< seconds
    float throwChance = 0.4f;        ///< for each visit
    float playerDetectionRange = 5;  ///< metres

    State currentState = State::Waiting;
    Ref<Object> currentTarget;  ///< empty stops the walk
    int myViewIndex = -1;
    bool hasViewSlot = false;
    bool hasStartedReaction = false;
    bool isTeasing = false;
    bool isOnFire = false;
    bool isElectricReaction = false;
    bool isDead = false;
    bool isDancing = false;  ///< from StartDance to StopDance
    bool isReactingToHit = false;
    bool isPaused = false;  ///< holds `currentRoutine`, and nothing else
    RoutineHandle currentRoutine;

    // The visit

    void StartRoutine(Routine routine);
    void StopCurrentRoutine();
    void AssignViewPoint(int index);
    /// Ends when the teasing begins.
    Routine NaughtyVisitorRoutine();
    void HitByPlayer();

    // Reactions

    void Shock();
    void StartDance();
    void StopDance();
    void Celebrate();
    void ReactToHit();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onContact(const Contact& contact) override;
    void onDestroy() override;

    Routine RoutineWrapper(Routine inner);
    Routine WaitForViewSlot();
    void MoveTowardsTarget();
    Routine AtViewPointRoutine();
    Routine ThrowFood();
    Routine ExitAndDespawn();
    Routine GoInsideCage();
    Routine TeaseMonkey();
    Routine ScaredAndRun();

    Routine FireReaction();
    Routine ElectricReaction();
    Routine HandleDeathSequence();
    Routine ResumeAfterDelay(float delay);
    Routine HitReactionRoutine();

    void arrive();
    void setWalking(bool walking);
    void clearGaits();
    void turnToward(Vec3 direction);
    Vec3 directionToBaby() const;
    bool hasReached(const Ref<Object>& point) const;
    bool playerIsNear() const;
    RoutineHandle enterCage();
    void stopTeaseSound();
    static void playOnBaby(std::string_view state);

    void dropDead();
    void markDead();
    void removeFood();

    RoutineHandle cageWalk_;
    RoutineHandle teaseLoop_;
    Ref<Object> foodInAir_;
};

}  // namespace tocalune
