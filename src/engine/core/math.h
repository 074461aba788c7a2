#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed (+x right, +y up, +z forward), in metres and degrees.
namespace tocalune {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  ///< zero by default
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< no rotation by default
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float tinyLength = 0.00001f;  ///< a vector no longer than this has no direction

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point at fraction `t` of the way, with `t` held within 0..1.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}
/// How far `value` lies from `from` toward `to`, within 0..1.
float inverseLerp(float from, float to, float value);
/// Like inverseLerp, with flat ends.
float smoothStep(float from, float to, float value);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// Critically damped approach that never overshoots; `velocity` carries its state from call to call.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float elapsed);

/// The same angle within 0..360.
float wrapAngle(float degrees);
/// The shorter turn from one angle to another, within -180..180.
float angleDelta(float from, float to);
float angleBetween(Vec3 a, Vec3 b);

/// Unit length, or zero for a vector no longer than tinyLength.
Vec3 normalized(Vec3 v);
Vec3 clampLength(Vec3 v, float maxLength);
/// The vector without its height.
constexpr Vec3 horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}
bool isFinite(Vec3 v);

Quat angleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y. Positive yaw (y) turns +z toward +x; positive pitch (x) looks down.
Quat euler(Vec3 degrees);
Quat euler(float x, float y, float z);
/// The angles of a rotation, each within 0..360.
Vec3 eulerAngles(Quat rotation);
/// Points +z along `direction`. Finite for a zero direction (no rotation) and for one parallel to `up`.
Quat lookRotation(Vec3 direction, Vec3 up = worldUp);
/// The level unit vector that a yaw points along.
Vec3 alongYaw(float degrees);
/// The yaw that a direction points along, within -180..180.
float yawOf(Vec3 direction);
/// The shortest turn that takes one direction to another.
Quat fromToRotation(Vec3 from, Vec3 to);
/// Spherical and normalised blends along the shorter way, with `t` held within 0..1.
Quat slerp(Quat from, Quat to, float t);
Quat nlerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = worldForward;  ///< unit length

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace tocalune
