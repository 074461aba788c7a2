#pragma once

#include "engine/core/math.h"

namespace tocalune {

struct Zoo;

/// The three rides, the dart stall, the basketball court and the balloon above them.
void addFairground(Zoo& zoo);

/// Whether that spot lies behind the rollercoaster's fence, too far in for an arm to reach.
bool isUnderRollercoaster(Vec3 position);

}  // namespace tocalune
