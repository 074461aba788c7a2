#pragma once

namespace tocalune {

struct Zoo;

/// The garage, the loop road, and the car and the motorbike that are unlocked there.
void addMotorPark(Zoo& zoo);

}  // namespace tocalune
