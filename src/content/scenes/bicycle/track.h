#pragma once

namespace tocalune {

class Scene;
class Scenery;

/// What is ridden on, over and through: the road, its ramps, coins and pond, and the start and finish arches.
void addTrack(Scene& scene, Scenery& scenery);

}  // namespace tocalune
