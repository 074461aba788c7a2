#pragma once

namespace tocalune {

struct Zoo;

/// The baby monkey in the cage that can be carried off, and the pen around it.
void addNursery(Zoo& zoo);

}  // namespace tocalune
