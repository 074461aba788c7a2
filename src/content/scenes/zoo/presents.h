#pragma once

namespace tocalune {

struct Zoo;

/// Presents that float down around the player now and then, and burst open when walked into.
void addPresents(Zoo& zoo);

}  // namespace tocalune
