#pragma once

namespace tocalune {

class BicycleController;
class Object;
class pedalControls;

/// The buttons that ride the bicycle, in one group under the thumbs.
Object& addRideControls(Object& canvas, BicycleController& controller, pedalControls& pedals);

}  // namespace tocalune
