/*
 * Hands an item over between an anchor and the physics simulation, by switching its parent and its
 * body's kinematic flag together.
 */
#include "game/shared/item_attachment.h"

#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"

namespace tocalune {

void attachItem(Object& item, Object& anchor) {
    // Kinematic first, so that physics does not move the item while it hangs on the anchor.
    if (const Ref<RigidBody> body = item.get<RigidBody>()) body->setKinematic(true);
    item.setParent(anchor);
    item.setLocalPose({}, {});
}

void releaseItem(Object& item) {
    item.setParent(nullptr);
    if (const Ref<RigidBody> body = item.get<RigidBody>()) body->setKinematic(false);
}

}  // namespace tocalune
