#pragma once

#include "game/vehicles/bicycle/control_hub.h"

namespace tocalune {

class Camera;

/// Trails the bicycle with a camera that swings in behind it, tips with its lean and widens with the throttle.
class camSwitcher : public ControlHubUser {
public:
    Ref<Camera> backCamera;
    Ref<Camera> aroundCamera;  ///< kept switched off
    Ref<Object> cameraTarget;
    Ref<Camera> currentCamera;
    float dist = 3;                ///< metres behind the target
    float height = 1;              ///< metres above it; each also tips the view down by 10 degrees
    float currentTargetAngle = 0;  ///< the camera's roll, in degrees

    // Nothing reads these.
    float distance = 3;
    float xSpeed = 10;
    float ySpeed = 10;
    float yMinLimit = -90;
    float yMaxLimit = 90;
    float distanceMin = 2;
    float distanceMax = 10;
    float smoothTime = 0.2f;

private:
    void onStart() override;
    void onLateUpdate() override;

    Routine findTarget();
    void chooseBackCamera();
    void widenWithThrottle();
    void trailTarget();
};

}  // namespace tocalune
