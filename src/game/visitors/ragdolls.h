#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace tocalune {

class Animator;
class RigidBody;

/// Hands a jointed figure over from its animator to physics, and back. It goes limp where it stands.
class VisitorRagdollController : public Behaviour {
public:
    std::vector<Ref<RigidBody>> ragdollBodies;
    Ref<Animator> animator;

    void EnableRagdoll() { setLimp(true); }
    void DisableRagdoll() { setLimp(false); }

private:
    void onCreate() override;
    void setLimp(bool limp);
};

/// Hands a jointed figure over from its animator to physics, and back. It is flung backward as it goes limp.
class ActiveRagdoll : public Behaviour {
public:
    static inline Ref<ActiveRagdoll> Instance;
    static constexpr float flingImpulse = 500;  ///< newton seconds, on each body

    Ref<Collider> mainCollider;
    std::vector<Ref<Collider>> AllColliders;
    std::vector<Ref<RigidBody>> AllRigidbodies;
    Ref<Object> PickObject;  ///< optional; its box collider stays on either way

    void DoRagdoll(bool isRagdoll);

private:
    void onCreate() override;
};

}  // namespace tocalune
