#pragma once

#include "engine/core/math.h"

namespace tocalune {

struct Zoo;

/// 0 everywhere but in the pond's hollow.
float groundHeightAt(Vec3 point);

/// The lawn under the whole zoo, and its colliders.
void addGround(Zoo& zoo);

}  // namespace tocalune
