/*
 * Carries an item through being picked up, thrown and, for the home kinds, returned to where it
 * started. PickUp and Throw undo each other's parent, kinematic and collider settings, and Throw
 * schedules Delay for the way home.
 */
#include "game/shared/pickable_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tocalune {
namespace {

constexpr float homecomingDelay = 2;  // seconds

}  // namespace

void PickableObject::onCreate() {
    rb = object().get<RigidBody>();
    col = object().get<Collider>();
}

void PickableObject::onEnable() {
    Instance = this;
}

void PickableObject::onStart() {
    // Moves the marker to the item's starting pose, which Delay later reads as home.
    if (isHomeKind() && initalPoisition) initalPoisition->setPose(object().position(), object().rotation());
}

void PickableObject::hideBadge() const {
    if (AD) AD->setActive(false);
}

void PickableObject::Throw(Vec3 direction) {
    object().setParent(nullptr);
    if (rb) {
        rb->setKinematic(false);
        // Clears leftover motion, so the throw depends only on the direction and throwForce.
        rb->setVelocity({});
        rb->addForce(direction * throwForce, ForceMode::VelocityChange);
    }
    if (col) col->setEnabled(true);
    isThrown = true;

    if (isBreakable && BreakableObj) {
        instantiate(BreakableObj, object().position(), object().rotation());
        object().destroy();
    }
    if (isHomeKind()) callAfter(homecomingDelay, &PickableObject::Delay);
}

void PickableObject::Delay() {
    if (!isHomeKind() || !initalPoisition) return;
    // Kinematic again, so that the item stays at home instead of falling.
    if (rb) rb->setKinematic(true);
    object().setPose(initalPoisition->position(), initalPoisition->rotation());
}

void PickableObject::Eat() {
    if (isEdible) object().setActive(false);
}

void PickableObject::PickUp(Object& holdPoint) {
    // An item caught again within the 2 seconds would otherwise be pulled out of the hand.
    cancelCalls(&PickableObject::Delay);
    object().setParent(holdPoint);
    object().setLocalPose(ItemPositionInPlayerHand, euler(ItemRotation));
    if (rb) rb->setKinematic(true);
    if (col) col->setEnabled(false);
    isThrown = false;
}

}  // namespace tocalune
