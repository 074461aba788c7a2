#pragma once

#include "engine/core/color.h"
#include "engine/graphics/graphics.h"

namespace tocalune {

/// While it is highlighted and enabled, draws a rim around the meshes on its object and below it.
class Outline : public Visual<Outline> {
public:
    bool highlighted = false;
    Color color = Color::hex(0x19DCFF);
    float width = 6;  ///< pixels on a screen 720 high

    /// Switches off the highlight of every running outline.
    static void switchAllOff() {
        graphics().all<Outline>().forEach([](Outline& outline) { outline.highlighted = false; });
    }
};

}  // namespace tocalune
