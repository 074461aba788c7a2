/*
 * Passes each phase of a frame to the one Simulation it owns; showing bodies at fraction 1 means
 * the end of their last step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/simulation.h"

namespace tocalune {

Physics::Physics(const LayerTable& layers) : simulation_(std::make_unique<Simulation>(layers)) {}

Physics::~Physics() = default;

void Physics::beginStep() {
    simulation_->showBodies(1);
}

void Physics::finishStep() {
    simulation_->step();
}

void Physics::interpolate(float fraction) {
    simulation_->showBodies(fraction);
}

}  // namespace tocalune
