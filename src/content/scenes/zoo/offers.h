#pragma once

#include "engine/core/math.h"

/// What the zoo offers the player for an ad.
namespace tocalune {

class Object;
struct Zoo;

/// A row of pads, each of which gives the hands another skin.
void addPawParlour(Zoo& zoo);
/// The ground before the shop, on which its unlock button shows.
void addShopDoorZone(Zoo& zoo, Vec3 doorstep);
/// A button in the bag that trades a video for a banana gun, once.
void addGunOffer(Zoo& zoo);
/// The sparkles and the hovering key that draw the player to an unlock zone.
Object& addUnlockHint(Object& zone, float keyHeight);

}  // namespace tocalune
