#pragma once

namespace tocalune {

class Scene;

/// The bicycle mode: a monkey on a bicycle, on a track through a park.
void buildBicycleScene(Scene& scene);

}  // namespace tocalune
