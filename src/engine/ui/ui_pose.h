#pragma once

#include "engine/ui/ui_rect.h"

namespace tocalune {

/// How an object's rectangle lies in its parent's.
struct UiPose {
    Vec2 size;
    Vec2 pivot;     ///< in its own rectangle
    Vec2 position;  ///< of the pivot, in the parent's rectangle
    Vec2 scale{1, 1};
    float angle = 0;  ///< degrees, -360..360

    Vec2 toParent(Vec2 point) const;
    UiFrame within(const UiFrame& parent) const;
};

UiPose uiPose(const Object& object, Vec2 parentSize);

}  // namespace tocalune
