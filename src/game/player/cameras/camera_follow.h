#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// An orbiting camera that keeps its target in view from behind and above, and pulls in where a wall is in the way.
class CameraFollow : public Behaviour {
public:
    Ref<Object> Player;
    float followSpeed = 5;  ///< share of the way covered in a second
    float distance = 5;     ///< metres
    float height = 2;       ///< metres
    float rotationSpeed = 2;
    float yMinLimit = 10;  ///< degrees
    float yMaxLimit = 80;  ///< degrees
    float x = 0;           ///< yaw in degrees
    float y = 20;          ///< pitch in degrees
    LayerMask collisionLayer;

    // Nothing reads these.
    bool dragging = false;
    Vec2 lastInputPos;

    /// Orbits by a drag of that many pixels.
    void RotateCamera(Vec2 delta);
    void ManualRotate(Vec2 delta) { RotateCamera(delta); }
    void UpdateCameraPosition();

private:
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override { UpdateCameraPosition(); }

    Quat view() const { return euler(y, x, 0); }
    Vec3 orbitPosition() const;
};

}  // namespace tocalune
