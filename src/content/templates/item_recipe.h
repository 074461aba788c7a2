#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/graphics/mesh.h"
#include "game/shared/pickable_object.h"

namespace tocalune::items {

/// What sets one kind of item apart.
struct Recipe {
    MeshPtr mesh;  ///< in metres
    /// The scale that the hand gives this kind. The item has it from the start, so no throw or drop changes its size.
    float scale = 1;
    float inHand = 0.5f;  ///< the share of its size at which it is drawn while held
    std::vector<bool PickableObject::*> flags;
    float throwSpeed = 12;  ///< m/s
    bool round = false;     ///< rolls
    const char* tag = "";
    bool badge = false;  ///< taking it shows an ad
};

/// `finish` adds what only this kind has; `model` is the child that shows the mesh, and measures in metres.
Template makeItem(std::string name, Recipe recipe,
                  std::function<void(PickableObject& item, Object& model)> finish = {});

}  // namespace tocalune::items
