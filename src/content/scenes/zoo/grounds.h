#pragma once

namespace tocalune {

struct Zoo;

/// The ground, the paths, the walls and all that stands outside the places' own plots.
void addGrounds(Zoo& zoo);

}  // namespace tocalune
