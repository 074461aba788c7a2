#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tocalune {

/// Triangles, clockwise seen from their front: cross(b - a, c - a) points outward. Every list but `vertices` and
/// `triangles` is either empty or has one entry for each vertex.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;  ///< three indices each

    /// Raise it after changing a mesh that may have been drawn.
    int revision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace tocalune
