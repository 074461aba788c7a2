#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

/// The interface is measured in canvas units: y up, from the screen's bottom left, with at least 1280 x 720 in view.
namespace tocalune {

/// Points of a parent's rectangle.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
}  // namespace anchor

/// The vector after a counter-clockwise turn.
Vec2 turned(Vec2 v, float degrees);

/// Where a rectangle stands in its parent's.
struct Placement {
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;  ///< the point of its own that it is placed by, and turns and scales about
    Vec2 size;                    ///< added to the span between the anchors
    Vec2 offset;                  ///< of the pivot from the anchors: the object's local position
};

/// A rectangle whose centre lies `offset` from a point of its parent.
inline Placement at(Vec2 anchorPoint, Vec2 offset, Vec2 size) {
    return {.anchorMin = anchorPoint, .anchorMax = anchorPoint, .size = size, .offset = offset};
}
/// A rectangle in the middle of its parent, or one that a layout will place.
inline Placement centred(Vec2 size, Vec2 offset = {}) {
    return at(anchor::centre, offset, size);
}
/// The parent's whole rectangle, less a margin at the sides (x) and at the top and bottom (y).
inline Placement stretched(Vec2 margin = {}, Vec2 offset = {}) {
    return {.anchorMin = anchor::bottomLeft, .anchorMax = anchor::topRight, .size = margin * -2.0f, .offset = offset};
}

/// A rectangle as it lies on the canvas. Its own points run from (0, 0) at its bottom left to `size`.
struct UiFrame {
    Vec2 size;
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 toCanvas(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Vec2 fromCanvas(Vec2 point) const;
    Vec2 centre() const { return toCanvas(size / 2.0f); }
    bool contains(Vec2 canvasPoint) const;
};

/// Gives an object below a Canvas its rectangle; one without fills its parent. The object's local position, z
/// rotation and scale apply on top, so tweens and animators move the interface like anything else.
class UiRect : public Component {
public:
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    Vec2 size;
    float opacity = 1;  ///< of everything on and below this object

    /// Also sets the object's local position.
    void place(const Placement& placement);
};

/// A new child with a UiRect.
Object& addRect(Object& parent, std::string name, const Placement& placement = stretched());

/// Where an object lies on the canvas now.
UiFrame uiFrame(const Object& object);

}  // namespace tocalune
