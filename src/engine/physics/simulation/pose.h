/*
 * Holds the pose that the simulation reckons with, tolerant comparisons, and conversions between
 * glm's types and Bullet's. Pose undoes its rotation with the conjugate, which is the inverse only
 * while the quaternion has unit length.
 */
#pragma once

#include <utility>

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace tocalune {

/// A position and a rotation, with no scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 toWorld(Vec3 localPoint) const { return position + rotation * localPoint; }
    Vec3 toLocal(Vec3 worldPoint) const { return glm::conjugate(rotation) * (worldPoint - position); }
    bool operator==(const Pose&) const = default;
};

/// Equal but for the rounding that a trip through the hierarchy brings.
inline bool alike(Vec3 a, Vec3 b) {
    constexpr float tolerance = 0.0001f;
    return glm::dot(a - b, a - b) < tolerance * tolerance;
}
inline bool alike(Quat a, Quat b) {
    constexpr float tolerance = 0.00001f;
    // The vector part of the turn between them is as long as the sine of half its angle, so the
    // limit is about 0.00002 radians, and a quaternion equals its negative.
    const Quat turn = glm::conjugate(a) * b;
    return glm::length(Vec3(turn.x, turn.y, turn.z)) < tolerance;
}

inline float largestOf(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    // Bullet puts w last, this constructor first. Normalising keeps rounding from building up over
    // the steps.
    return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}

}  // namespace tocalune
