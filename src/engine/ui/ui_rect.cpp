/*
 * Finds where objects lie on the canvas and tests points against them. uiFrame climbs to the root
 * or the nearest Canvas, then builds each frame from its parent's on the way back down. The result
 * isn't stored, so it follows the current transforms at the cost of a walk per call.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_pose.h"

namespace tocalune {

Vec2 turned(Vec2 v, float degrees) {
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

bool UiFrame::contains(Vec2 canvasPoint) const {
    // A zero scale, or axes that are parallel, leave a matrix without an inverse, so this test
    // must come before fromCanvas.
    const bool collapsed = xAxis.x * yAxis.y == xAxis.y * yAxis.x;
    if (collapsed) return false;
    const Vec2 point = fromCanvas(canvasPoint);
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

Vec2 UiFrame::fromCanvas(Vec2 point) const {
    return glm::inverse(glm::mat2(xAxis, yAxis)) * (point - origin);
}

void UiRect::place(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    size = placement.size;
    // Anchors and size live in this component but the offset lives in the object's transform,
    // whose z is reset to 0 here.
    object().setLocalPosition(Vec3(placement.offset, 0));
}

Object& addRect(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.addChild(std::move(name));
    child.add<UiRect>().place(placement);
    return child;
}

UiFrame uiFrame(const Object& object) {
    // Ends the recursion: the frame is the full canvas with its origin at (0, 0), whatever
    // transform the object has.
    if (!object.parent() || object.get<Canvas>()) return {canvasSize()};
    const UiFrame parent = uiFrame(*object.parent());
    return uiPose(object, parent.size).within(parent);
}

}  // namespace tocalune
