/*
 * Places a rectangle in two steps. uiPose combines anchors and the object's transform into a pose
 * relative to the parent, and within carries that pose through the parent's frame onto the canvas.
 * The parent's size must be known first.
 */
#include "engine/ui/ui_pose.h"

#include "engine/core/object.h"

namespace tocalune {

Vec2 UiPose::toParent(Vec2 point) const {
    // Scaling comes before turning, so the object stretches along its own axes, not its parent's.
    const Vec2 arm = (point - pivot) * scale;
    return position + (angle == 0 ? arm : turned(arm, angle));
}

UiFrame UiPose::within(const UiFrame& parent) const {
    const auto onCanvas = [&](Vec2 direction) { return parent.xAxis * direction.x + parent.yAxis * direction.y; };
    const Vec2 right = turned({1, 0}, angle);
    // The right vector turned a further 90 degrees counter-clockwise.
    const Vec2 up{-right.y, right.x};
    return {size, parent.toCanvas(toParent({0, 0})), onCanvas(right * scale.x), onCanvas(up * scale.y)};
}

UiPose uiPose(const Object& object, Vec2 parentSize) {
    Placement placement = stretched();
    if (const Ref<UiRect> rect = object.get<UiRect>()) {
        placement = {rect->anchorMin, rect->anchorMax, rect->pivot, rect->size};
    }
    // Equal anchors give a zero span, leaving placement.size as the whole size. Anchors 0 and 1 in
    // a parent 1280 wide with a size of -40 give 1240.
    const Vec2 span = (placement.anchorMax - placement.anchorMin) * parentSize;
    const Vec2 size = span + placement.size;
    const Quat rotation = object.localRotation();
    return {
        .size = size,
        .pivot = size * placement.pivot,
        .position = placement.anchorMin * parentSize + span * placement.pivot + Vec2(object.localPosition()),
        .scale = Vec2(object.localScale()),
        .angle = toDegrees(2 * std::atan2(rotation.z, rotation.w)),
    };
}

}  // namespace tocalune
