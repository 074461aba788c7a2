#pragma once

#include <memory>
#include <string>

namespace tocalune {

/// How the values of two touching surfaces make one. Where they ask for different ways, the later here holds.
enum class Combine { Average, Minimum, Maximum };

/// How a surface grips and bounces.
struct PhysicsMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;  ///< the share of its speed that a rebound keeps
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

using PhysicsMaterialPtr = std::shared_ptr<const PhysicsMaterial>;

}  // namespace tocalune
