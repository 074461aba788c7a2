/*
 * Fits boxes along the axes around points, meshes and other boxes. An empty box has its low corner
 * above its high one, so the first included point becomes both corners, and including an empty box
 * changes nothing.
 */
#include "engine/graphics/bounds.h"

#include "engine/graphics/mesh.h"

namespace tocalune {

Bounds Bounds::of(const Mesh& mesh) {
    Bounds bounds;
    for (const Vec3& vertex : mesh.vertices) bounds.include(vertex);
    return bounds;
}

float Bounds::distanceTo(Vec3 point) const {
    // The nearest point of the box is the point clamped to it, so a point inside gives 0, and x =
    // 5 beside a box from 0 to 2 gives 3.
    return glm::distance(point, glm::clamp(point, low, high));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty()) return {};
    // The 1 lets the matrix move the centre. There is no division by w, so the matrix must not be
    // a perspective one.
    const Vec3 middle(matrix * Vec4(centre(), 1));
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
    return {middle - reach, middle + reach};
}

void Bounds::include(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::include(const Bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

}  // namespace tocalune
