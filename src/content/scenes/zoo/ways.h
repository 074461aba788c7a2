#pragma once

#include "engine/core/math.h"

namespace tocalune {

/// Whether a player can walk up to a thing that lies there.
bool isWithinReach(Vec3 position);

bool isInYard(Vec3 position);

/// `to`, or the next turning on the way there while the yard's wall or something else too large for the guidance
/// line to side-step lies between.
Vec3 nextTurning(Vec3 from, Vec3 to);

}  // namespace tocalune
