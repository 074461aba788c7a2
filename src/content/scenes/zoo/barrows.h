#pragma once

namespace tocalune {

struct Zoo;

/// Barrows beside the paths, loaded with things to eat, throw, smash and blow up.
void addBarrows(Zoo& zoo);

}  // namespace tocalune
