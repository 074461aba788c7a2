#pragma once

namespace tocalune {

struct Zoo;

/// The locked gate and its arch, in the opening of the yard's wall.
void addMainGate(Zoo& zoo);

}  // namespace tocalune
