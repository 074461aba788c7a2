#pragma once

#include <cstddef>
#include <functional>

#include "engine/graphics/mesh.h"

namespace tocalune::kit {

/// The box that just holds a shape.
struct Extent {
    Vec3 low;
    Vec3 high;

    Vec3 centre() const { return (low + high) * 0.5f; }
    Vec3 size() const { return high - low; }
};

/// A mesh in the making, with a normal, a colour and texture coordinates at every vertex. Each step gives a changed
/// copy, so steps chain and a shape can be used many times. Turns and scales are about the origin.
class [[nodiscard]] Shape {
public:
    using Paint = std::function<Color(Vec3 position)>;

    Shape at(Vec3 offset) const;
    Shape at(float x, float y, float z) const { return at({x, y, z}); }
    Shape turned(Quat rotation) const;
    Shape turned(float pitch, float yaw, float roll) const { return turned(euler(pitch, yaw, roll)); }
    /// Turns its +y to that direction.
    Shape pointed(Vec3 direction) const { return turned(fromToRotation(worldUp, direction)); }
    Shape scaled(Vec3 factors) const;
    Shape scaled(float factor) const { return scaled(Vec3(factor)); }
    Shape scaled(float x, float y, float z) const { return scaled({x, y, z}); }
    /// Moves every vertex; the normals follow.
    Shape warped(const std::function<Vec3(Vec3 position)>& move) const;

    /// Left for right.
    Shape mirrored() const { return scaled(-1, 1, 1); }
    /// Itself and its mirror image: ears, eyes, wheels.
    Shape paired() const;
    /// Copies spread evenly around the y axis.
    Shape ring(int count) const;
    /// Copies, each `step` from the one before.
    Shape row(int count, Vec3 step) const;

    Shape painted(Color color) const;
    /// A colour for each vertex, blended in between.
    Shape painted(const Paint& paint) const;
    /// A colour for each triangle, by the middle of its longest side, so that the halves of a four-sided face agree:
    /// stripes and checks with crisp edges.
    Shape patterned(const Paint& paint) const;
    /// From one end of the shape to the other along `axis`.
    Shape gradient(Color from, Color to, Vec3 axis = worldUp) const;

    /// Flat faces: gems and rocks.
    Shape faceted() const;
    /// Seen from within: the lining of a cup, a sky.
    Shape insideOut() const;
    /// Seen from behind too: flags and leaves.
    Shape twoSided() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    /// For surfaces of one's own. A triangle faces the way its vertices' normals do, whatever their order; one
    /// without area is left out.
    std::uint32_t addVertex(Vec3 position, Vec3 normal, Color color = {}, Vec2 uv = {});
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// The corners go round the edge.
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    Extent bounds() const;
    std::size_t triangleCount() const { return mesh_.triangles.size() / 3; }
    const Mesh& mesh() const { return mesh_; }
    MeshPtr build() const { return std::make_shared<Mesh>(mesh_); }

private:
    /// A copy in which no two triangles share a vertex.
    Shape unwelded() const;
    void reverseWinding();

    Mesh mesh_;
};

}  // namespace tocalune::kit
