#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Keeps its object's front toward a camera. Each flag admits that component of the direction to the camera, so an
/// upright sign wants x and z.
class FaceCamera : public Behaviour {
public:
    Ref<Object> mainCameraTransform;
    bool useX = false;
    bool useY = true;
    bool useZ = false;

private:
    void onUpdate() override;
};

}  // namespace tocalune
