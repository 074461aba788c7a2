#pragma once

#include "engine/graphics/graphics.h"

namespace tocalune {

/// Looks along its object's +z. Screen points are in pixels from the bottom left.
class Camera : public Visual<Camera> {
public:
    float fieldOfView = 60;  ///< degrees, from the bottom of the screen to the top
    float nearClip = 0.05f;  ///< metres
    float farClip = 400;     ///< metres

    Ray screenPointToRay(Vec2 point) const;
    /// Through the pixel in the middle of the screen.
    Ray centreRay() const;
    /// z is the distance ahead of the camera: negative for a point behind it.
    Vec3 worldToScreenPoint(Vec3 point) const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;

private:
    /// How many pixels a metre covers, one metre ahead.
    float focalLength() const;
};

/// The camera that draws, if there is one.
inline Ref<Camera> mainCamera() {
    return graphics().camera();
}

}  // namespace tocalune
