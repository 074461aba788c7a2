#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tocalune {

class SimulatedBody;
class WheelCollider;

/// Gives a body the impulses of its wheels for one step. They are found together, from the velocity that the step
/// will end with, so that no spring is too stiff and a braked vehicle stands quite still.
class WheelSolver {
public:
    explicit WheelSolver(SimulatedBody& body) : body_(&body) {}

    const SimulatedBody* body() const { return body_; }
    void add(WheelCollider& wheel) { wheels_.push_back(&wheel); }
    void solve();

private:
    /// One direction in which the ground pushes on the body.
    struct Push {
        Vec3 direction;
        Vec3 arm;            ///< from the centre of mass
        float mobility = 0;  ///< the speed that a unit impulse gives
        float impulse = 0;   ///< given so far
    };

    /// A wheel that is on the ground.
    struct Tyre {
        WheelCollider* wheel = nullptr;
        float bottomingGap = 0;  ///< the suspension's remaining travel; negative beyond its end
        Push spring;
        Push bumpStop;
        Push forward;
        Push sideways;
    };

    void feelForGround(WheelCollider& wheel);
    void spinFreely(WheelCollider& wheel);
    void support(Tyre& tyre);
    void hold(Tyre& tyre);
    void record(const Tyre& tyre) const;

    Push pushAt(Vec3 point, Vec3 direction) const;
    float speedAlong(const Push& push) const;
    /// The whole impulse that would leave the push's point with that speed.
    float impulseFor(const Push& push, float speed) const;
    void give(Push& push, float wholeImpulse);

    SimulatedBody* body_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Tyre> tyres_;
};

}  // namespace tocalune
