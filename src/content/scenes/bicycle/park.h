#pragma once

namespace tocalune {

class Scene;
class Scenery;

/// Everything around the bicycle track: the lawn and its hedge, trees, signs, a windmill and the onlookers.
void addPark(Scene& scene, Scenery& scenery);

}  // namespace tocalune
