#pragma once

namespace tocalune {

struct Zoo;

/// The elephant, joined to the play screen, and its corner of the yard.
void addElephantPatch(Zoo& zoo);

}  // namespace tocalune
