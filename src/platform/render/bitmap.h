#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace tocalune {

/// Pixels as GL takes and gives them: red, green and blue premultiplied by alpha, then alpha, bottom row first.
struct Bitmap {
    static constexpr int channels = 4;

    /// All clear.
    explicit Bitmap(glm::ivec2 sides) : size(sides), bytes(static_cast<std::size_t>(sides.x) * sides.y * channels) {}

    /// Half as wide and half as high, rounded down, but never less than a pixel.
    Bitmap halved() const;

    glm::ivec2 size;
    std::vector<std::uint8_t> bytes;
};

}  // namespace tocalune
