#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tocalune {

struct Portrait;

/// A picture that materials and the interface can show. Texture coordinates run from (0, 0) at its bottom left to
/// (1, 1). It does not change once it has been drawn.
struct Texture {
    int width = 0;
    int height = 0;
    /// Red, green, blue and straight alpha, bottom row first. Empty for a picture that the renderer makes.
    std::vector<std::uint8_t> pixels;
    bool repeats = true;
    /// What the renderer is to draw on it, the first time it is shown.
    std::shared_ptr<const Portrait> portrait;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Asks `colorAt` for the colour at the centre of each pixel.
TexturePtr paintTexture(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);

}  // namespace tocalune
