#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/pointer.h"

namespace tocalune {

class CameraFollow;

/// An area of the screen whose drags orbit a follow camera.
class CameraDragArea : public Behaviour, public PointerHandler {
public:
    Ref<CameraFollow> cameraFollow;
    bool isDragging = false;

    // Nothing reads this.
    bool value = false;

private:
    void onPointerDown(const Pointer& /*pointer*/) override { isDragging = true; }
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& /*pointer*/) override { isDragging = false; }
};

}  // namespace tocalune
