/*
 * Switches jointed figures between animation and physics: while the animator drives the figure its
 * bodies are kinematic, and when it is off they move freely. Both controllers collect their parts
 * once, at creation, and then set the animated state, so parts added later are not switched.
 */
#include "game/visitors/ragdolls.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tocalune {

void VisitorRagdollController::onCreate() {
    ragdollBodies = object().getAllInChildren<RigidBody>();
    animator = object().get<Animator>();
    DisableRagdoll();
}

void VisitorRagdollController::setLimp(bool limp) {
    if (animator) animator->setEnabled(!limp);
    // While animated, the bodies also ignore collisions, so they push nothing as the animation
    // moves them.
    for (const Ref<RigidBody>& body : ragdollBodies) body->setKinematic(!limp).setDetectCollisions(limp);
}

void ActiveRagdoll::onCreate() {
    Instance = this;
    mainCollider = object().get<Collider>();
    AllColliders = object().getAllInChildren<Collider>(Among::All);
    AllRigidbodies = object().getAllInChildren<RigidBody>(Among::All);
    DoRagdoll(false);
}

void ActiveRagdoll::DoRagdoll(bool isRagdoll) {
    for (const Ref<Collider>& collider : AllColliders) collider->setEnabled(isRagdoll);
    for (const Ref<RigidBody>& body : AllRigidbodies) body->setKinematic(!isRagdoll).setUseGravity(isRagdoll);

    // These settings must follow the loops: the lists can include this object's own collider and
    // body, which need the opposite of what the limbs get.
    if (mainCollider) mainCollider->setEnabled(!isRagdoll);
    if (const Ref<RigidBody> own = object().get<RigidBody>()) own->setUseGravity(!isRagdoll);
    if (const Ref<Animator> animator = object().get<Animator>()) animator->setEnabled(!isRagdoll);
    if (const Ref<BoxCollider> box = PickObject ? PickObject->get<BoxCollider>() : nullptr) box->setEnabled(true);

    if (!isRagdoll) return;
    const Vec3 backward = -object().forward();
    // An impulse moves only a body that is no longer kinematic, so this comes last. At 500 newton
    // seconds, a 10 kg body gains 50 m/s.
    for (const Ref<RigidBody>& body : AllRigidbodies) body->addForce(backward * flingImpulse, ForceMode::Impulse);
}

}  // namespace tocalune
