#pragma once

#include "engine/graphics/graphics.h"

namespace tocalune {

/// A rectangle in its object's x and y, centred on it, through which nothing can be seen: what lies wholly behind it
/// is not drawn. It must lie within something solid.
class Occluder : public Visual<Occluder> {
public:
    Vec2 size{1};  ///< metres
};

}  // namespace tocalune
