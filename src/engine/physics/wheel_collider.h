#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tocalune {

class RigidBody;

/// Where a wheel meets the ground; all zero while it is in the air.
struct WheelContact {
    Vec3 point;
    Vec3 normal;
    float sidewaysSlip = 0;  ///< metres a second that the tyre slides to its right
};

/// A sprung wheel of the body at or above it. It feels for the ground with a ray down its object's y axis, from the
/// object's origin, which is the top of the hub's travel. It rolls along +z and takes no account of scale.
class WheelCollider final : public Component {
public:
    /// Preloaded with the wheel's share of the body's weight, so that its strength does not change the ride height.
    struct Spring {
        float strength = 12000;       ///< newtons a metre
        float damper = 900;           ///< newtons for each metre a second
        float targetPosition = 0.5f;  ///< where the hub rests: 0 at the bottom of its travel, 1 at the top
    };

    float radius = 0.33f;
    float suspensionDistance = 0.15f;
    Spring suspensionSpring;
    float forceAppPointDistance = 0;  ///< how far above the ground its forces act; higher rolls a car less
    float grip = 1.5f;                ///< the most it can push along the ground, as a multiple of its load
    float sidewaysStiffness = 1;      ///< scales the sideways grip; lower it to skid
    float rollingResistance = 0.02f;  ///< as a share of its load

    float motorTorque = 0;  ///< newton metres; positive drives forward
    float brakeTorque = 0;  ///< newton metres
    float steerAngle = 0;   ///< degrees; positive steers right

    bool isGrounded() const { return grounded_; }
    const WheelContact& groundContact() const { return contact_; }
    /// Turns a minute; positive when rolling forward.
    float rpm() const { return spin_ * 60 / (2 * pi); }
    /// How far the hub hangs below the object's origin: where to draw the wheel.
    float hubDrop() const { return suspensionDistance - compression_; }

private:
    friend class WheelSolver;

    void onEnable() override;
    void onDisable() override;

    WheelContact contact_;
    bool grounded_ = false;
    float spin_ = 0;  ///< radians a second
    float compression_ = 0;
};

}  // namespace tocalune
