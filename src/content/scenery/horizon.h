#pragma once

#include "engine/core/math.h"

namespace tocalune {

class Scene;

/// Closes the view all around with meadows, wooded hills, far mountains and drifting clouds. The meadow begins just
/// below height 0, `radius` metres from the centre: the scene's own ground must reach that far.
void addHorizon(Scene& scene, float radius, Vec3 centre = {});

}  // namespace tocalune
