#pragma once

namespace tocalune {

struct Zoo;

/// The yard's playground: a fence to climb, a platform from its tower to the trophy's, a den, a tunnel and gems.
void addPlayground(Zoo& zoo);

}  // namespace tocalune
