/*
 * Lets an object be carried and thrown: while held it hangs from the hold point, kinematic and
 * with its collider off, and once thrown a hard enough contact with a visitor is passed on as a
 * hit.
 */
#include "game/visitors/throwable_item.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/visitors/visitor.h"

namespace tocalune {

void ThrowableItem::onCreate() {
    rb = object().get<RigidBody>();
    col = object().get<Collider>();
}

void ThrowableItem::PickUp(Object& holdPoint, Object& /*newHolder*/) {
    isHeld = true;
    rb->setKinematic(true);
    col->setEnabled(false);
    object().setParent(holdPoint);
    object().setLocalPose({}, {});
}

void ThrowableItem::Throw(Vec3 velocity) {
    isHeld = false;
    object().setParent(nullptr);
    rb->setKinematic(false);
    col->setEnabled(true);
    rb->setVelocity(velocity);
}

void ThrowableItem::onContact(const Contact& contact) {
    const Ref<Visitor> visitor = contact.other.object().getInParents<Visitor>();
    const float impact = glm::length(contact.relativeVelocity);
    // The comparison is strict: at the default threshold of 3 a contact at 3 goes unnoticed.
    if (visitor && impact > impactForceThreshold) visitor->OnHitByObject(*this, impact);
}

}  // namespace tocalune
