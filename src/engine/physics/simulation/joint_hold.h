#pragma once

#include <memory>

class btTypedConstraint;

namespace tocalune {

class Joint;
class SimulatedBody;

/// A joint at work for one step. Bodies come, go and change between steps, so no constraint is kept longer.
class JointHold {
public:
    /// Nothing while the joint's own body is not dynamic or the other is gone.
    static std::unique_ptr<JointHold> take(const Joint& joint);

    JointHold(const Joint& joint, SimulatedBody& limb, SimulatedBody& base);
    ~JointHold();

private:
    SimulatedBody& limb_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace tocalune
