#pragma once

#include <limits>

#include "engine/core/math.h"

namespace tocalune {

struct Mesh;

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    static Bounds of(const Mesh& mesh);

    bool empty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) * 0.5f; }
    Vec3 size() const { return high - low; }
    float distanceTo(Vec3 point) const;
    /// The box around this one once it is moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;

    void include(Vec3 point);
    void include(const Bounds& other);
};

}  // namespace tocalune
