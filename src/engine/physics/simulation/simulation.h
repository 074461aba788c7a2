#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/layer_table.h"
#include "engine/core/roster.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/dynamics_world.h"
#include "engine/physics/simulation/touches.h"

namespace tocalune {

class Joint;
class SimulatedBody;
class WheelCollider;

/// Everything that physics keeps for a run, and the order of a step. Bullet is seen only from this folder and from
/// the physics components' source files.
class Simulation : public Current<Simulation> {
public:
    explicit Simulation(const LayerTable& table) : layers(table) {}

    const LayerTable layers;
    ColliderIndex index;
    Touches touches;
    DynamicsWorld world{touches};
    Roster<WheelCollider> wheels;
    Roster<Joint> joints;

    std::uint64_t nextNumber() { return ++lastNumber_; }
    void add(SimulatedBody& body);
    void remove(SimulatedBody& body) { std::erase(bodies_, &body); }
    void noteRearrangement() { sorted_ = false; }

    void step();
    /// Puts the bodies' objects that fraction of the way through the last step.
    void showBodies(float fraction);

private:
    void rollWheels();
    void moveBodies();

    std::vector<SimulatedBody*> bodies_;  ///< parents first, once sorted
    bool sorted_ = true;
    std::uint64_t lastNumber_ = 0;
};

inline Simulation& simulation() {
    return Simulation::current();
}

}  // namespace tocalune
