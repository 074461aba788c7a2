/*
 * Counts how long a thing has been astray without a break and, once patience runs out, puts it
 * home at rest.
 */
#include "content/templates/comes_home.h"

#include "engine/physics/rigid_body.h"

namespace tocalune {

void ComesHome::onUpdate() {
    astrayFor_ = isAstray_(object(), home_) ? astrayFor_ + deltaTime() : 0;
    if (astrayFor_ < patience_) return;

    object().setPose(home_, {});
    const Ref<RigidBody> body = object().get<RigidBody>();
    body->setVelocity({});
    body->setAngularVelocity({});
}

}  // namespace tocalune
