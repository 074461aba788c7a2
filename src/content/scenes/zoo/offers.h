#pragma once

#include "engine/core/math.h"

/// The zones that offer the player something for an ad.
namespace tocalune {

struct Zoo;

/// A row of pads, each of which gives the hands another skin.
void addPawParlour(Zoo& zoo);
/// The mat before a door that faces east, on which the shop's unlock button shows.
void addShopDoorZone(Zoo& zoo, Vec3 doorstep);

}  // namespace tocalune
