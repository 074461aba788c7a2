#include "game/player/cameras/camera_drag_area.h"

#include "game/player/cameras/camera_follow.h"

namespace tocalune {

void CameraDragArea::onPointerDrag(const Pointer& pointer) {
    if (isDragging) cameraFollow->RotateCamera(pointer.delta);
}

}  // namespace tocalune
