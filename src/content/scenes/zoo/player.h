#pragma once

namespace tocalune {

struct Zoo;

/// The monkey's body and eyes, at the start of the yard, joined to the play screen.
void addPlayer(Zoo& zoo);

}  // namespace tocalune
