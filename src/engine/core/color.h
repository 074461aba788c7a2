/*
 * Does colour arithmetic channel by channel, alpha included, at compile time where wanted. Nothing
 * clamps the results, so sums and differences may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace tocalune {

/// An sRGB colour with straight alpha, each channel 0..1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts one byte down and scales it: 0xFF8000 gives 1, 128 / 255 (about 0.5) and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The black it heads for has this colour's own alpha, so the alpha difference is 0 and opacity
    // stays. White darkened by 0.25 has channels of 0.75.
    constexpr Color darker(float amount) const { return *this + (Color{0, 0, 0, a} - *this) * amount; }
    constexpr Color lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace tocalune
