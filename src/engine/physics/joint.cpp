/*
 * Registers a joint with the simulation while it is on, after recording the object's pose relative
 * to connectedBody, which must therefore be set beforehand.
 */
#include "engine/physics/joint.h"

#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulation.h"

namespace tocalune {

void Joint::onEnable() {
    const Object& connected = connectedBody->object();
    anchor_ = connected.toLocal(object().position());
    restRotation_ = glm::inverse(connected.rotation()) * object().rotation();
    simulation().joints.add(*this);
}

void Joint::onDisable() {
    simulation().joints.remove(*this);
}

}  // namespace tocalune
