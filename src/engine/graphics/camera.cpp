/*
 * Converts between screen pixels and the world for a camera placed by its object. Both directions
 * use focalLength as the depth that matches pixel offsets from the middle of the screen, so they
 * undo each other for points ahead.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/object.h"

namespace tocalune {

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec3 local(point - Vec2(screenSize()) / 2.0f, focalLength());
    return {object().position(), object().rotation() * normalized(local)};
}

Ray Camera::centreRay() const {
    // The size is halved in whole numbers, so a height of 1081 gives 540.
    return screenPointToRay(Vec2(screenSize() / 2));
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 local(viewMatrix() * Vec4(point, 1));
    // Keeps the division finite for a point level with the camera. The true z is still returned,
    // and callers must check it, since a point behind comes out mirrored.
    const float depth = std::abs(local.z) < tinyLength ? tinyLength : local.z;
    return {Vec2(screenSize()) / 2.0f + Vec2(local) * (focalLength() / depth), local.z};
}

Mat4 Camera::viewMatrix() const {
    const Quat back = glm::inverse(object().rotation());
    // The inverse of the object's pose without its scale, so scaling the object does not alter the
    // view.
    return poseMatrix(back * -object().position(), back, Vec3(1));
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(toRadians(fieldOfView), aspect, nearClip, farClip);
}

float Camera::focalLength() const {
    // At 60 degrees and 1000 pixels high this is 500 / tan 30°, about 866.
    return static_cast<float>(screenSize().y) / 2 / std::tan(toRadians(fieldOfView) / 2);
}

}  // namespace tocalune
