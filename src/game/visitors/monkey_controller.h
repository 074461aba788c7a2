#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace tocalune {

class AudioSource;
class Visitor;

/// The monkey's own will: it picks up what lies near and throws it at the most annoyed visitor, or else taunts.
class MonkeyController : public Behaviour {
public:
    float itemPickupRadius = 3;     ///< metres
    float visitorSenseRadius = 10;  ///< metres
    LayerMask itemLayer;
    LayerMask visitorLayer;
    Ref<Object> holdPoint;
    float throwForce = 10;        ///< metres a second
    float throwArcAngle = 15;     ///< degrees
    float throwCooldown = 2;      ///< seconds
    float pickupDuration = 0.5f;  ///< seconds
    float annoyanceThreshold = 0.5f;
    float idleSearchInterval = 0.5f;  ///< seconds
    ClipPtr pickupSfx;
    ClipPtr throwSfx;
    ClipPtr tauntSfx;

    Ref<Object> heldItem;
    float lastThrowTime = -999;  ///< long enough ago for the first throw
    Ref<AudioSource> audioSource;

    bool IsHoldingItem() const { return static_cast<bool>(heldItem); }
    Ref<Visitor> FindMostAnnoyingVisitorInRange() const;
    Ref<Object> FindNearestItem() const;
    Vec3 GetThrowVelocity(Vec3 direction) const;

    /// At the most annoyed one, whatever its name says.
    void ThrowAtNearestVisitor();
    void TestThrowForward();

private:
    void onStart() override;
    void onEnable() override;

    Routine BehaviorLoop();
    Routine PickupItemCoroutine(Ref<Object> item);
    void TryThrowAt(const Object& target);
    void PlayTaunt();

    void gesture(std::string_view trigger, const ClipPtr& sound);

    RoutineHandle loop_;
    bool hasStarted_ = false;
};

}  // namespace tocalune
