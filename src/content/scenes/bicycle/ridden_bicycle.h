#pragma once

namespace tocalune {

class Object;
class Scene;

/// "Bicycle", with the chosen monkey on it, at the start of the track.
Object& addRiddenBicycle(Scene& scene);
/// The camera that trails it.
void addBicycleCamera(Scene& scene);

}  // namespace tocalune
