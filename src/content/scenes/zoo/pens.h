#pragma once

namespace tocalune {

struct Zoo;

/// The giraffes' and the zebras' pens.
void addPens(Zoo& zoo);

}  // namespace tocalune
