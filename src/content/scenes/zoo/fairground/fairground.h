#pragma once

namespace tocalune {

struct Zoo;

/// The three rides, the dart stall, the basketball court and the balloon above them.
void addFairground(Zoo& zoo);

}  // namespace tocalune
