#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace tocalune {

class PlayerController;
struct Zoo;

/// An item on show.
struct Ware {
    Template item;
    Vec3 angles;                                    ///< from facing whoever stands before the shelf
    Ref<Object> PlayerController::*slot = nullptr;  ///< the bag's reference to it, if the bag gives it
};

/// A straight stretch of a surface.
struct Shelf {
    Vec3 centre;
    float length;
    float yaw;  ///< the way it faces
};

/// Spreads the wares evenly along the shelf, where they stay until they are taken.
void layOut(const Zoo& zoo, const Shelf& shelf, const std::vector<Ware>& wares);

}  // namespace tocalune
