/*
 * Paints a texture by sampling a colour function row by row into four bytes a pixel, with channels
 * outside 0..1 clamped.
 */
#include "engine/graphics/texture.h"

namespace tocalune {

TexturePtr paintTexture(int width, int height, const std::function<Color(Vec2 uv)>& colorAt) {
    auto texture = std::make_shared<Texture>(Texture{.width = width, .height = height});
    texture->pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half reaches the pixel's centre: at width 4, u runs from 0.125 to 0.875.
            const Color color = colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height));
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                texture->pixels.push_back(static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255)));
            }
        }
    }
    return texture;
}

}  // namespace tocalune
