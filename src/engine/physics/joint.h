#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tocalune {

class RigidBody;

/// A ball joint with limits, at its object's origin, that hangs the object's body on another. The limits count from
/// the pose that the two have when it is switched on. Joined bodies do not collide with each other.
class Joint final : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 axis = -worldUp;   ///< along the limb, in its object's space
    float swingLimit = 60;  ///< degrees away from the axis
    float twistLimit = 20;  ///< degrees about it, either way

private:
    friend class JointHold;

    void onEnable() override;
    void onDisable() override;

    Vec3 anchor_;        ///< in the connected object's space
    Quat restRotation_;  ///< likewise
};

}  // namespace tocalune
