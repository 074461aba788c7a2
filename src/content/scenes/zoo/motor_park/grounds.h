#pragma once

#include "content/models/kit_shape.h"

namespace tocalune {

struct Zoo;

/// What the vehicles stand and drive on.
namespace motor_park {

/// Where a vehicle is parked, and offered. Bays lie further apart than the monkey is wide.
struct Bay {
    Vec3 centre;
    float width;
};

inline constexpr Bay carBay{{11.5f, 0, 27.5f}, 2.9f};
inline constexpr Bay bikeBay{{11.5f, 0, 24.1f}, 2.2f};
inline constexpr float bayLength = 4.6f;
inline constexpr float bayHeading = 90;  ///< toward the road

inline constexpr Color asphalt = Color::hex(0x8E96A6);
// The heights of what lies flat.
inline constexpr float apronHeight = 0.014f;
inline constexpr float roadHeight = 0.024f;
inline constexpr float paintHeight = 0.034f;

/// A rectangle that lies flat, `size` being along x and z.
kit::Shape slab(Vec2 size, Color color);
/// Black and white squares, upright and seen from -z.
kit::Shape chequers(int columns, int rows, float side);
/// Three old tyres, the middle one painted.
void addTyreStack(Zoo& zoo, Vec3 foot, Color color);

void addGarage(Zoo& zoo);
void addLoopRoad(Zoo& zoo);

}  // namespace motor_park
}  // namespace tocalune
