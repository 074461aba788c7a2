#pragma once

#include <utility>
#include <vector>

#include "engine/animation/inverse_kinematics.h"
#include "engine/core/object.h"

namespace tocalune {

class MeshRenderer;

/// The parts of a vehicle that are seen.
struct Coachwork {
    Ref<Object> shell;  ///< holds all the rest
    Ref<MeshRenderer> paintwork;
    std::vector<Ref<Object>> hubs;                    ///< each steers, and holds a "Wheel" that spins
    Ref<Object> steeringWheel;                        ///< the car's
    std::vector<std::pair<Limb, Ref<Object>>> holds;  ///< where the driver's wrists and ankles go
    Vec3 exhaust;
    float lean = 0;  ///< degrees into a bend for each metre a second squared; negative rolls out of it
};

Coachwork addCarCoachwork(Object& vehicle);
Coachwork addBikeCoachwork(Object& vehicle);

}  // namespace tocalune
