#pragma once

namespace tocalune {

struct Zoo;

/// Gives the player its arms, and binds the play screen's buttons to them.
void addHands(Zoo& zoo);

}  // namespace tocalune
