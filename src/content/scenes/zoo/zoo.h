#pragma once

#include "content/scenery/scenery.h"
#include "engine/core/scene.h"

namespace tocalune {

/// What the builders of the zoo's places share.
struct Zoo {
    Scene& scene;
    Scenery scenery{scene};
};

void buildZoo(Scene& scene);

}  // namespace tocalune
