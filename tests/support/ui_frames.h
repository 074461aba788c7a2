#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "platform/render/fonts.h"
#include "platform/render/typesetting.h"

namespace tocalune {

/// Whether two rectangles of the canvas come within `gap` of each other. Two squares are taken to be round buttons.
inline bool overlap(const UiFrame& a, const UiFrame& b, float gap = 0) {
    const Vec2 apart = glm::abs(a.centre() - b.centre());
    const Vec2 needed = (a.centre() - a.origin) + (b.centre() - b.origin) + gap;
    const bool round = a.size.x == a.size.y && b.size.x == b.size.y;
    return round ? glm::length(apart) < needed.x : apart.x < needed.x && apart.y < needed.y;
}

/// Whether all of it lies on the canvas.
inline bool onCanvas(const UiFrame& frame) {
    const UiFrame canvas{.size = canvasSize()};
    return canvas.contains(frame.origin) && canvas.contains(frame.toCanvas(frame.size));
}

/// How a label's text is set in its own rectangle, inside its outline.
inline SetText typesetInPlace(const Text& label, Fonts& fonts) {
    return typeset(label, uiFrame(label.object()).size - Vec2(2 * label.outlineWidth, 0), fonts);
}

}  // namespace tocalune
