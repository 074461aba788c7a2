/*
 * Feeds the camera the movement since the previous pointer event, not since the press, so each
 * stretch of a drag counts once.
 */
#include "game/player/cameras/camera_drag_area.h"

#include "game/player/cameras/camera_follow.h"

namespace tocalune {

void CameraDragArea::onPointerDown(const Pointer& pointer) {
    isDragging = true;
    lastPosition = pointer.position;
}

void CameraDragArea::onPointerDrag(const Pointer& pointer) {
    if (!isDragging) return;
    cameraFollow->RotateCamera(pointer.position - lastPosition);
    lastPosition = pointer.position;
}

}  // namespace tocalune
