#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/graphics/graphics.h"

namespace tocalune {

/// Sky, sun and haze. The defaults are a sunny day.
struct Daylight {
    Vec3 towardSun{-0.47f, 0.72f, -0.51f};
    Color sunlight{0.38f, 0.33f, 0.16f};
    Color skyLight{0.75f, 0.79f, 0.91f};     ///< what falls on a surface that faces up, in the shade
    Color groundLight{0.80f, 0.76f, 0.68f};  ///< and on one that faces down
    Color zenith = Color::hex(0x2F9BFF);
    Color horizon = Color::hex(0xC9EEFF);  ///< also the colour of the haze
    float hazeStart = 35;                  ///< metres
    float hazeEnd = 400;                   ///< metres at which nothing else would show
};

/// A scene's light and ground. A scene without one is a sunny day over flat ground at height 0.
class Environment : public Visual<Environment> {
public:
    Daylight daylight;
    /// The height of the ground under a point, where the shadows of moving things fall.
    std::function<float(Vec3)> groundHeight;
};

}  // namespace tocalune
