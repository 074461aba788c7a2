#pragma once

#include "engine/core/layer.h"

/// The game's layers. Ground, walls and scenery stay on Layer::Default, trigger zones on Layer::Zone.
namespace tocalune::layers {

inline constexpr Layer Player{2};
inline constexpr Layer Item{3};       ///< what the hand can take
inline constexpr Layer Enemy{4};      ///< visitors
inline constexpr Layer Throwable{5};  ///< what the monkey picks up by itself
inline constexpr Layer Projectile{6};
inline constexpr Layer Vehicle{7};
inline constexpr Layer Debris{8};      ///< broken pieces and limp limbs, which only the scenery stops
inline constexpr Layer Barrier{9};     ///< unseen walls that keep everything inside the zoo
inline constexpr Layer Held{10};       ///< whatever is in the hand, which touches nothing
inline constexpr Layer Picnicker{11};  ///< who the monkey throws at by itself
inline constexpr Layer Chassis{12};    ///< the solid parts of a vehicle that meets zones with one trigger of its own
inline constexpr Layer Detour{13};     ///< closes dead ends to the guidance line, and to nothing else

}  // namespace tocalune::layers
