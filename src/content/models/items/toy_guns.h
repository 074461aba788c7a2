#pragma once

#include "content/models/kit_shape.h"

/// Toy guns at their size in the world. The origin is the middle of the grip, and the barrel runs along +z.
namespace tocalune::models {

inline constexpr float barrelHeight = 0.15f;  ///< above the grip

kit::Shape pistol();
kit::Shape rifle();
kit::Shape drumGun();
kit::Shape blunderbuss();
kit::Shape bananaGun();
kit::Shape rayGun();
kit::Shape moneyGun();

kit::Shape foamDart();
kit::Shape cork();

}  // namespace tocalune::models
