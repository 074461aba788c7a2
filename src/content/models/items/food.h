#pragma once

#include "content/models/kit_shape.h"

/// Fruit and drinks at their size in the world, upright and centred on the origin.
namespace tocalune::models {

inline constexpr Color bottleGlass = Color::hex(0x35B36B);
inline constexpr Color melonFlesh = Color::hex(0xFF5468);
inline constexpr Color melonRind = Color::hex(0x2F8F46);

kit::Shape apple();
kit::Shape orange();
kit::Shape banana();
kit::Shape coconut();
kit::Shape pineapple();
kit::Shape watermelon();
kit::Shape melonChunk();

kit::Shape colaCan();
kit::Shape limeCan();
kit::Shape grapeCan();
kit::Shape coffeeCup();
kit::Shape glassBottle();
kit::Shape glassShard();

}  // namespace tocalune::models
