#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tocalune {

class Object;

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// Where a hand or a foot is wanted, in the world. A weight of 0 leaves it to the animation.
struct LimbGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// Bends a figure's arms and legs toward goals, and turns its head toward a point. It goes by the joints "handL",
/// "handR", "footL" and "footR", each with the two joints above it, and "head". Goals last for one frame.
class InverseKinematics {
public:
    LimbGoal& goal(Limb limb) { return goals_[static_cast<std::size_t>(limb)]; }
    void lookAt(Vec3 point, float weight);

private:
    friend class Animator;

    struct Bent {
        Ref<Object> joint;
        Quat localRotation;  ///< as the animation had it
    };

    void solve(Object& figure);
    /// Gives the joints back as they were before the last solve.
    void relax();
    void reach(Object& end, Vec3 target, Vec3 bendDirection);
    void rotate(Object& joint, Quat rotation);

    std::array<LimbGoal, 4> goals_;
    Vec3 lookPoint_;
    float lookWeight_ = 0;
    std::vector<Bent> bent_;
};

}  // namespace tocalune
