#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/graphics/material.h"

namespace tocalune {

class Object;

/// One of the two first-person arms. Poses are written for the right one, and mirrored for the left.
struct ArmSide {
    char letter;
    float sign;

    std::string joint(const std::string& name) const { return name + letter; }
    std::string joint(const std::string& name, int finger) const { return joint(name + std::to_string(finger)); }
    Vec3 offset(Vec3 right) const { return {right.x * sign, right.y, right.z}; }
    Vec3 turn(Vec3 right) const { return {right.x, right.y * sign, right.z * sign}; }
};

inline constexpr ArmSide leftArm{'L', -1};
inline constexpr ArmSide rightArm{'R', 1};
inline constexpr int fingerCount = 4;

/// Adds an arm in the space of the camera, and gives its first joint. They are
///
///     shoulder > arm > wrist > hand > knuckleN > fingertipN, and hand > thumb > thumbtip
///
/// and the first four all lie at the wrist, from where the forearm reaches back out of sight. At rest the hand is
/// flat, palm down, with the fingers along +z.
Object& addMonkeyArm(Object& parent, ArmSide side, const MaterialPtr& fur, const MaterialPtr& skin);

}  // namespace tocalune
