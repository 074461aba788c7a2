#pragma once

#include "engine/core/math.h"

namespace tocalune {

class Object;

/// Pale rays that turn slowly about a point, and reach to the screen's edges.
void addSunburst(Object& parent, Vec2 centre = {});

}  // namespace tocalune
