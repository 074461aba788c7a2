#pragma once

namespace tocalune {

struct Zoo;

/// The prank shop, locked until the hub opens its door. Its stock includes the things that the bag gives.
void addShop(Zoo& zoo);

}  // namespace tocalune
