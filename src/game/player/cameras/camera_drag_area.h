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
    Vec2 lastPosition{0};  ///< on the screen, where the finger was last seen

    // Nothing reads this.
    bool value = false;

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& /*pointer*/) override { isDragging = false; }
};

}  // namespace tocalune
