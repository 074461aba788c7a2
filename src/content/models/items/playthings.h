#pragma once

#include "content/models/kit_shape.h"

/// Things to swing, throw and tease with, at their size in the world.
namespace tocalune::models {

// Upright, with the origin in the middle of the handle.
kit::Shape baseballBat();
kit::Shape cricketBat();
kit::Shape knife();
kit::Shape axe();
kit::Shape shocker();
kit::Shape lighter();
kit::Shape cactus();

// Pointing along +z.
kit::Shape dart();
kit::Shape boxingGlove();
kit::Shape knuckleDuster();

// Centred on the origin.
inline constexpr Vec3 fuseTip{0.075f, 0.28f, 0};
kit::Shape bomb();
kit::Shape basketball();
kit::Shape poo();

/// Lying on the ground.
kit::Shape puddle();

}  // namespace tocalune::models
