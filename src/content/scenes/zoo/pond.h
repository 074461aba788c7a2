#pragma once

namespace tocalune {

struct Zoo;

/// The flamingos' pond, in which a monkey who falls in fails.
void addPond(Zoo& zoo);

}  // namespace tocalune
