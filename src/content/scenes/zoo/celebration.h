#pragma once

#include "engine/core/math.h"

namespace tocalune {

struct Zoo;

/// The party that the hub's success sequence cuts to, on a floor at that point, seen from the south.
void addCelebration(Zoo& zoo, Vec3 floor);

}  // namespace tocalune
