/*
 * Shrinks a picture to half its sides by averaging blocks of its pixels. Colours are
 * premultiplied, so clear pixels do not tint the result.
 */
#include "platform/render/bitmap.h"

namespace tocalune {

namespace {

/// Of the pixels from `first` up to, but without, `end`.
glm::ivec4 average(const Bitmap& bitmap, glm::ivec2 first, glm::ivec2 end) {
    glm::ivec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const std::uint8_t* pixel =
                &bitmap.bytes[(static_cast<std::size_t>(y) * bitmap.size.x + x) * Bitmap::channels];
            sum += glm::ivec4(pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    }
    const int count = (end.x - first.x) * (end.y - first.y);
    // Half is added because the conversion to integers cuts off the fraction: 127.6 becomes 128.
    return Vec4(sum) / static_cast<float>(count) + 0.5f;
}

}  // namespace

Bitmap Bitmap::halved() const {
    Bitmap half(glm::max(size / 2, 1));
    auto byte = half.bytes.begin();
    for (glm::ivec2 at(0); at.y < half.size.y; ++at.y) {
        for (at.x = 0; at.x < half.size.x; ++at.x) {
            // Neighbouring blocks share their borders, so odd sides lose nothing: width 5 gives
            // columns 0-1 and 2-4.
            const glm::ivec4 color = average(*this, at * size / half.size, (at + 1) * size / half.size);
            for (int channel = 0; channel < channels; ++channel) *byte++ = static_cast<std::uint8_t>(color[channel]);
        }
    }
    return half;
}

}  // namespace tocalune
