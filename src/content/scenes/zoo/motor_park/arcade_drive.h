#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/key.h"

namespace tocalune {

class RigidBody;
class WheelCollider;

/// What sets one vehicle's driving apart from another's.
struct Handling {
    float topSpeed = 9;         ///< metres a second
    float acceleration = 7;     ///< metres a second squared
    float turnRate = 1.7f;      ///< radians a second at full lock
    float tightestTurn = 2.4f;  ///< radius in metres
};

/// Drives the body on its object by the stick or the keys, on the wheels below it. It forgives everything: the
/// vehicle turns as it is asked to, never spins out and never falls over.
class ArcadeDrive : public Behaviour {
public:
    static constexpr Key goKey = Key::W;
    static constexpr Key backKey = Key::S;
    static constexpr Key skidKey = Key::Space;

    explicit ArcadeDrive(const Handling& handling) : handling_(handling) {}

    /// Metres a second; negative in reverse.
    float speed() const;
    /// -1 (left) to 1.
    float steering() const { return steering_; }
    /// -1 (brake, then reverse) to 1.
    float pedal() const { return pedal_; }
    /// How fast the tyres slide sideways, in metres a second.
    float slide() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;

    void readControls();
    void power();
    void steer();
    void keepUpright();
    bool grounded() const;

    Handling handling_;
    Ref<RigidBody> body_;
    std::vector<Ref<WheelCollider>> wheels_;
    float steering_ = 0;
    float pedal_ = 0;
    bool skidding_ = false;
};

}  // namespace tocalune
