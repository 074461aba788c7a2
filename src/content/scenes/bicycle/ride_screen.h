#pragma once

namespace tocalune {

class BicycleController;
class Object;
class Scene;
class UiManager;

/// The bicycle mode's screen: controls, readouts, the ad break's notice and the panels that end a ride.
void addRideScreen(Scene& scene, Object& bike, BicycleController& controller, UiManager& hub);

}  // namespace tocalune
