#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace tocalune {

/// The first touch of two solid colliders, as one of them sees it.
struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< out of the other's surface
    Vec3 relativeVelocity;  ///< the other's velocity less its own, just before they met
};

}  // namespace tocalune
