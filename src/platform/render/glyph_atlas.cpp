/*
 * Fills one square texture with glyphs on demand: a lookup that misses rasterises the glyph,
 * places it on the current shelf, uploads it and remembers where it lies. Shelves run along x and
 * stack along y. When a glyph does not fit, only a flag is raised; room comes back by clearing or
 * enlarging, which also ends the life of the entries handed out by reference.
 */
#include "platform/render/glyph_atlas.h"

#include <vector>

#include "platform/render/fonts.h"

namespace tocalune {
namespace {

constexpr int largestSide = 2048;  // pixels

/// Premultiplied, inside a clear border that keeps filtering from reaching the neighbours.
std::vector<std::uint8_t> bordered(const Texture& picture) {
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    std::vector<std::uint8_t> pixels((width + 2) * (height + 2) * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* from = &picture.pixels[(y * width + x) * 4];
            std::uint8_t* to = &pixels[((y + 1) * (width + 2) + x + 1) * 4];
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
            to[3] = from[3];
        }
    }
    return pixels;
}

}  // namespace

GlyphAtlas::GlyphAtlas(Fonts& fonts) : fonts_(fonts), texture_(gl::makeTexture(glm::ivec2(side_), nullptr)) {}

const GlyphAtlas::Entry& GlyphAtlas::find(char32_t character, int pixelsPerEm, int outline) {
    const auto [entry, isNew] = entries_.try_emplace({character, pixelsPerEm, outline});
    // An empty entry is kept as well, so a character without pixels, or one that found no room, is
    // not rasterised again until the atlas is cleared.
    if (isNew) entry->second = add(character, pixelsPerEm, outline);
    return entry->second;
}

void GlyphAtlas::clear() {
    entries_.clear();
    freeCorner_ = {};
    shelfHeight_ = 0;
    overflowed_ = false;
}

void GlyphAtlas::enlarge() {
    clear();
    if (std::exchange(side_, largestSide) != largestSide) texture_ = gl::makeTexture(glm::ivec2(side_), nullptr);
}

GlyphAtlas::Entry GlyphAtlas::add(char32_t character, int pixelsPerEm, int outline) {
    const Glyph glyph = fonts_.rasterise(character, pixelsPerEm, outline);
    if (glyph.picture.pixels.empty()) return {};

    const glm::ivec2 size(glyph.picture.width + 2, glyph.picture.height + 2);
    // With a side of 1024, a glyph 30 wide at x 1000 starts a new shelf at x 0, and y grows by the
    // tallest glyph of the old one.
    if (freeCorner_.x + size.x > side_) freeCorner_ = {0, freeCorner_.y + std::exchange(shelfHeight_, 0)};
    if (freeCorner_.y + size.y > side_) {
        overflowed_ = true;
        return {};
    }
    const glm::ivec2 corner = freeCorner_;
    freeCorner_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);

    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered(glyph.picture).data());
    // The clear border is left out: a picture 10 wide at x 0 takes 12 texels and maps to 1/side
    // through 11/side.
    return {glyph.corner, glyph.size, Vec2(corner + 1) / Vec2(side_), Vec2(corner + size - 1) / Vec2(side_)};
}

}  // namespace tocalune
