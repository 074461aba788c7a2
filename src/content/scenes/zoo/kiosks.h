#pragma once

namespace tocalune {

struct Zoo;

/// The food machine and the drink machine on the plaza.
void addKiosks(Zoo& zoo);

}  // namespace tocalune
