#pragma once

#include "engine/ui/ui_rect.h"

namespace tocalune {

/// Whether two rectangles of the canvas come within `gap` of each other. Two squares are taken to be round buttons.
inline bool overlap(const UiFrame& a, const UiFrame& b, float gap = 0) {
    const Vec2 apart = glm::abs(a.centre() - b.centre());
    const Vec2 needed = (a.centre() - a.origin) + (b.centre() - b.origin) + gap;
    const bool round = a.size.x == a.size.y && b.size.x == b.size.y;
    return round ? glm::length(apart) < needed.x : apart.x < needed.x && apart.y < needed.y;
}

}  // namespace tocalune
