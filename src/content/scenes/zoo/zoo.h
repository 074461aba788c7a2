#pragma once

#include "engine/core/scene.h"

namespace tocalune {

/// What the builders of the zoo's places share.
struct Zoo {
    Scene& scene;
};

void buildZoo(Scene& scene);

}  // namespace tocalune
