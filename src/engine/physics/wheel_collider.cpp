/*
 * Enters a wheel for the simulation's steps while it is enabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/simulation/simulation.h"

namespace tocalune {

void WheelCollider::onEnable() {
    // Puts the hub at its resting height until a step measures it.
    compression_ = suspensionDistance * suspensionSpring.targetPosition;
    simulation().wheels.add(*this);
}

void WheelCollider::onDisable() {
    simulation().wheels.remove(*this);
    contact_ = {};
    grounded_ = false;
    spin_ = 0;
}

}  // namespace tocalune
