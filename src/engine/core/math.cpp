/*
 * Supplies the scalar, vector and rotation helpers that the engine builds on glm. Angles go in and
 * come out in degrees and are turned to radians just around the trigonometry. normalized() answers
 * zero for a vector too short to have a direction, and the functions that build rotations test for
 * that zero and fall back. euler() and eulerAngles() are a pair and must keep the same order of
 * axes.
 */
#include "engine/core/math.h"

namespace tocalune {

float inverseLerp(float from, float to, float value) {
    // The range may run backwards: from 10 to 0, the value 4 gives 0.6. Equal ends would divide by
    // zero.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = glm::distance(from, to);
    // The test for a zero gap matters when maxStep is negative, as the first test then fails and
    // the division would be by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float elapsed) {
    const float rate = 2 / std::max(smoothTime, 0.0001f);
    // Limiting the offset limits the speed of the chase; the rest of the way is left for later
    // calls.
    const Vec3 offset = clampLength(from - to, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + rate * offset) * elapsed;
    const float decay = std::exp(-rate * elapsed);
    const Vec3 next = from - offset + (offset + drift) * decay;
    velocity = (velocity - rate * drift) * decay;
    // Positive once the step has gone past the target: it then lands there and stops, rather than
    // swinging back.
    if (glm::dot(to - from, next - to) <= 0) return next;
    velocity = {};
    return to;
}

float wrapAngle(float degrees) {
    // -90 has a floor of -1 and becomes 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round up to 360 itself, which reads as 0; so does a result that is
    // not a number.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float angleDelta(float from, float to) {
    const float turn = wrapAngle(to - from);
    // The shorter way round, signed: from 350 to 10 is 20, and from 10 to 350 is 340, so -20.
    return turn > 180 ? turn - 360 : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    // Both arguments grow with the two lengths alike, so the vectors need not be unit length.
    // Unlike an arc cosine, this stays accurate near 0 and 180.
    return toDegrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 normalized(Vec3 v) {
    const float size = glm::length(v);
    return size > tinyLength ? v / size : Vec3{};
}

Vec3 clampLength(Vec3 v, float maxLength) {
    const float size = glm::length(v);
    return size > maxLength ? v * (maxLength / size) : v;
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(toRadians(degrees), unit);
}

Quat euler(Vec3 degrees) {
    // Read from the right: roll about forward comes first, then pitch, then yaw.
    return glm::angleAxis(toRadians(degrees.y), worldUp) * glm::angleAxis(toRadians(degrees.x), worldRight) *
           glm::angleAxis(toRadians(degrees.z), worldForward);
}

Quat euler(float x, float y, float z) {
    return euler(Vec3(x, y, z));
}

Vec3 eulerAngles(Quat rotation) {
    const Vec3 right = rotation * worldRight;
    const Vec3 up = rotation * worldUp;
    const Vec3 forward = rotation * worldForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: it is all read as yaw.
    const bool vertical = level < 0.0001f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    // Rounding noise just below zero must not read as 360.
    const auto read = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : wrapAngle(toDegrees(radians)); };
    return {read(pitch), read(yaw), read(roll)};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalized(direction);
    if (forward == Vec3{}) return {};
    const Vec3 right = normalized(glm::cross(up, forward));
    // Looking along `up` leaves no sideways axis, so the roll is whatever the direct turn gives.
    if (right == Vec3{}) return fromToRotation(worldForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Vec3 alongYaw(float degrees) {
    return angleAxis(degrees, worldUp) * worldForward;
}

float yawOf(Vec3 direction) {
    return toDegrees(std::atan2(direction.x, direction.z));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    const Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) > tinyLength) return angleAxis(angleBetween(a, b), axis);
    // Without a usable axis the two are parallel, opposite or too short. Parallel and short ones
    // need no turn.
    if (glm::dot(a, b) >= 0) return {};
    // Opposite vectors need a half turn about some perpendicular. The helper axis is picked so
    // that it is not nearly parallel to `a`, which would make the cross product vanish.
    return angleAxis(180, glm::cross(a, std::abs(a.x) < 0.9f ? worldRight : worldUp));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat nlerp(Quat from, Quat to, float t) {
    const float share = clamp01(t);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes means that a point is scaled first, then turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace tocalune
