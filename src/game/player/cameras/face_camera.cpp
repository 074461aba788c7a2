/*
 * Looks along the admitted part of the direction to the camera, and keeps the old rotation when
 * that part is too short to give a heading.
 */
#include "game/player/cameras/face_camera.h"

namespace tocalune {

void FaceCamera::onUpdate() {
    if (!mainCameraTransform) return;
    const Vec3 direction = (mainCameraTransform->position() - object().position()) * Vec3(useX, useY, useZ);
    if (glm::length(direction) >= tinyLength) object().setRotation(lookRotation(direction));
}

}  // namespace tocalune
