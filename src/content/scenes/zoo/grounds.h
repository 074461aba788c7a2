#pragma once

#include "engine/core/math.h"

namespace tocalune {

class Scenery;
struct Zoo;

/// The ground, the paths, the walls and all that stands outside the places' own plots.
void addGrounds(Zoo& zoo);

// Its pieces.
void addPaths(Scenery& scenery);
void addWalls(Scenery& scenery);
void addEntranceArch(Scenery& scenery);
void addFountain(Zoo& zoo);
void addParkland(Scenery& scenery);

/// Whether a point lies on a path, the plaza or the forecourt, or within `margin` of one.
bool isPaved(Vec3 point, float margin = 0);

}  // namespace tocalune
