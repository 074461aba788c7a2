#pragma once

namespace tocalune {

struct Zoo;

/// The lawn where the monkey pelts grumpy picnickers by itself. The player's hands must be there already.
void addPicnicLawn(Zoo& zoo);

}  // namespace tocalune
