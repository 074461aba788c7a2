#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tocalune {

class RigidBody;
class SimulatedJoint;

/// A ball joint with limits, at its object's origin, that hangs the object's body on another. The limits count from
/// the pose that the two have when it is switched on. Joined bodies do not collide with each other.
class Joint final : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<RigidBody> connectedBody;
    Vec3 axis = -worldUp;   ///< along the limb, in its object's space
    float swingLimit = 60;  ///< degrees away from the axis
    float twistLimit = 20;  ///< degrees about it, either way

private:
    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<SimulatedJoint> simulated_;
};

}  // namespace tocalune
