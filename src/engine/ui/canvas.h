#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tocalune {

/// The root of a piece of interface. It fills the screen wherever its object stands, and shows the objects below it:
/// parents first, later children on top.
class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{1280, 720};

    int sortOrder = 0;  ///< higher is on top; among equals, the one enabled last

private:
    void onEnable() override;
    void onDisable() override;
};

/// Pixels to a canvas unit: the most at which the reference size still fits the screen.
float canvasScale();
/// The screen in canvas units: 1280 x 960 at 4:3, 1680 x 720 at 21:9.
Vec2 canvasSize();

}  // namespace tocalune
