#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class RigidBody;

/// Shuttles its rigid body between two points, and rests at each.
class MovingPlatform : public Behaviour {
public:
    // Offsets from where it is placed; world points from its start on.
    Vec3 StartPosition{0, -5, 0};
    Vec3 EndPosition{0, 5, 0};

    float Speed = 0.75f;  ///< metres a second
    float inteval = 3;    ///< seconds of rest
    float TimeOfReachedPoint = 0;
    bool wasAtStart = true;

private:
    void onStart() override;
    void onPhysicsStep() override;

    Ref<RigidBody> rb;
    Vec3 velRef;
};

}  // namespace tocalune
