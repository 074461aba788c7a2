#pragma once

#include "content/palette.h"

/// The colours that the items share, besides the palette's.
namespace tocalune::paints {

inline constexpr Color gold = Color::hex(0xFFC629);
inline constexpr Color silver = Color::hex(0xD5DCE4);
inline constexpr Color scarlet = Color::hex(0xF0403A);
inline constexpr Color charcoal = Color::hex(0x3A3745);
inline constexpr Color spark = Color::hex(0x7DF3FF);

}  // namespace tocalune::paints
