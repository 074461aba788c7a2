#pragma once

#include <vector>

#include "content/models/kit_shape.h"

/// The prank shop, standing on the middle of its floor with its door toward +z.
namespace tocalune::shop_building {

inline constexpr float width = 10;
inline constexpr float depth = 8;
inline constexpr float height = 3.6f;  ///< of its walls
inline constexpr Vec3 leafSize{1.3f, 2.6f, 0.14f};

// Where it is written on.
inline constexpr Vec3 signCentre{0, 4.35f, depth / 2 + 0.62f};
inline constexpr Vec3 windowCentre{3.2f, 1.6f, depth / 2 + 0.26f};
inline constexpr Vec3 noticeCentre{0, 2.55f, -depth / 2 + 0.3f};

struct Block {
    Vec3 centre;
    Vec3 size;
};

// Left and right as seen from the door.
inline constexpr Block gunCounter{{0, 0.5f, -3.3f}, {7.2f, 1, 0.9f}};
inline constexpr Block leftCounter{{4.3f, 0.45f, 0.2f}, {0.9f, 0.9f, 5.4f}};
inline constexpr Block rightCounter{{-4.3f, 0.45f, 0.2f}, {0.9f, 0.9f, 5.4f}};
inline constexpr Block middleTable{{0, 0.35f, 0}, {2.4f, 0.7f, 0.9f}};

/// The walls, the ceiling and the counters.
std::vector<Block> solidBlocks();

kit::Shape exterior();
/// The tent top, apart because it lets the sun through.
kit::Shape roof();
kit::Shape interior();
/// Centred on the origin.
kit::Shape doorLeaf();

}  // namespace tocalune::shop_building
