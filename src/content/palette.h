/*
 * Names the colours that the models share, so that a change here reaches each place that uses the
 * name. They are compile-time constants with one definition across the program, and so can also
 * fill constexpr tables such as `festive` and `petalColors`.
 */
#pragma once

#include "engine/core/color.h"

/// The colours of the sunny toy world.
namespace tocalune::palette {

// The meadow and the foot of the nearest hills share it, so that one runs into the other.
inline constexpr Color grass = Color::hex(0x7CC850);
inline constexpr Color leaves = Color::hex(0x3E9B4F);
inline constexpr Color path = Color::hex(0xF0D9A5);
inline constexpr Color wood = Color::hex(0xA9713F);
inline constexpr Color sky = Color::hex(0x6EC6FF);
inline constexpr Color water = Color::hex(0x3FB8D9);
inline constexpr Color elephant = Color::hex(0x9AA7B8);
inline constexpr Color fur = Color::hex(0x8A5A36);
inline constexpr Color face = Color::hex(0xF2C9A0);
inline constexpr Color banana = Color::hex(0xFFD23F);
inline constexpr Color coral = Color::hex(0xFF6B57);
inline constexpr Color panel = Color::hex(0xFFF6E0);
inline constexpr Color ink = Color::hex(0x3B2A1E);

inline constexpr Color teal = Color::hex(0x2EC4B6);
inline constexpr Color blue = Color::hex(0x3D8BFD);
inline constexpr Color grape = Color::hex(0x9B6BDF);
inline constexpr Color pink = Color::hex(0xFF8FB8);
inline constexpr Color orange = Color::hex(0xFF9F2E);
inline constexpr Color stone = Color::hex(0xD8CDB8);
inline constexpr Color steel = Color::hex(0x6F7C8C);

}  // namespace tocalune::palette
