#pragma once

#include "content/scenes/zoo/layout.h"

namespace tocalune {

class Scenery;

/// The lodge's closed hall, where visitors appear and leave unseen. They pass through the curtain on its west side.
inline constexpr layout::Plot entranceHall{41, -15.6f, 45, -10.4f};

void addEntranceLodge(Scenery& scenery);

}  // namespace tocalune
