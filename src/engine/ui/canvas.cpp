/*
 * Enters canvases in the interface's roster while enabled, and converts between pixels and canvas
 * units.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/graphics.h"
#include "engine/ui/ui.h"

namespace tocalune {

void Canvas::onEnable() {
    ui().canvases_.add(*this);
}

void Canvas::onDisable() {
    ui().canvases_.remove(*this);
}

float canvasScale() {
    // 1920 x 1440 pixels give min(1.5, 2) = 1.5, a canvas of 1280 x 960.
    const Vec2 fit = Vec2(screenSize()) / Canvas::referenceSize;
    return std::min(fit.x, fit.y);
}

Vec2 canvasSize() {
    return Vec2(screenSize()) / canvasScale();
}

}  // namespace tocalune
