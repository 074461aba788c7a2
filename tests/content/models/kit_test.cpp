/*
 * Checks the shape builders by measuring the meshes they produce. Volumes are compared with exact
 * formulas, which shows up gaps and inverted faces, and normals are compared with the winding of
 * their triangles. Triangle counts and gradient colours are then checked on shapes of several
 * sizes and away from the origin.
 */
#include "content/models/kit.h"

#include <gtest/gtest.h>

namespace tocalune::kit {
namespace {

/// Positive for a closed surface that faces outward. One with a hole gives another figure once it is moved.
float volumeOf(const Shape& shape) {
    const Mesh& mesh = shape.mesh();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.triangles[i + k]]; };
        // This is the signed volume of the tetrahedron between the origin and the triangle. Over a
        // closed surface the parts outside the shape cancel, so a box of 1 by 2 by 3 sums to 6.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool normalsFaceTheFront(const Shape& shape) {
    const Mesh& mesh = shape.mesh();
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.triangles[i + k]]; };
        const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (std::size_t k = 0; k < 3; ++k) {
            // Written as a negation so that a NaN normal fails as well as a zero one.
            if (!(glm::dot(front, mesh.normals[mesh.triangles[i + k]]) > 0)) return false;
        }
    }
    return true;
}

TEST(Kit, SolidsAreClosedAndFaceOutward) {
    constexpr int fine = 48;
    constexpr float ball = 4 * pi / 3;
    // The L covers 3 square units, so a depth of 2 gives 6. It runs clockwise and has a spare
    // point in the middle of a straight edge.
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    // A shear moves each layer sideways and leaves the volume as it was.
    const auto lean = [](Vec3 p) { return p + Vec3{p.y, 0, 0}; };
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } solids[] = {
        {"ellipsoid", ellipsoid({1, 2, 3}, {}, fine), 6 * ball},
        {"box", box({1, 2, 3}), 6},
        {"rounded box", roundedBox({3, 3, 3}, 1, {}, 12), 7 + 3 * pi + ball},
        {"torus", torus(2, 1, {}, fine, fine), 4 * pi * pi},
        {"cone", cone(1, 3, {}, fine), pi},
        {"rod downward", rod({0, 2, 0}, {}, 1, {}, fine), 2 * pi},
        {"capsule", capsule({1, 1, 1}, {1, 1, 3}, 1, {}, fine), 2 * pi + ball},
        {"limb within its own end", limb({}, {0, 0.1f, 0}, 1, 0.5f, {}, fine), ball},
        {"cup", lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, {}, fine), 7 * pi},
        {"bent tube", tube(arc(10, 0, 180, 13), {1}, {}, fine), 10 * pi * pi + 0.4f * pi},
        {"concave outline", extrude(clockwiseL, 2), 6},
        {"mirrored pair", box({1, 1, 1}).turned(10, 20, 30).at(2, 0, 0).paired(), 2},
        {"warped", sphere(1, {}, fine).warped(lean), ball},
        {"faceted", box({1, 2, 3}).faceted(), 6},
    };
    for (const auto& [name, shape, volume] : solids) {
        SCOPED_TRACE(name);
        // Flat facets only approximate a curve, hence the margin of 1.5 percent.
        EXPECT_NEAR(volumeOf(shape), volume, volume * 0.015f);
        EXPECT_NEAR(volumeOf(shape.at(3, 5, 7)), volumeOf(shape), 0.01f);
        EXPECT_TRUE(normalsFaceTheFront(shape));
    }
}

TEST(Kit, SpendsNoTrianglesOnPolesOrCreasesAtAnySize) {
    // The counts must agree at all three sizes, so a fixed threshold for dropping tiny triangles
    // would fail here.
    for (const float size : {0.001f, 1.0f, 100.0f}) {
        EXPECT_EQ(sphere(size).triangleCount(), 80U);
        EXPECT_EQ(cylinder(size, size).triangleCount(), 40U);
        EXPECT_EQ(roundedBox(Vec3(size), size / 4).triangleCount(), 44U);
        EXPECT_EQ(disc(size).triangleCount(), 12U);
    }
}

TEST(Kit, AGradientSpansTheShapeWhereverItIs) {
    // The pillar reaches from y = 4 to y = 6, so black belongs at 4 and white at 6, not at heights
    // measured from the origin.
    const Shape pillar = box({1, 2, 1}).at(0, 5, 0).gradient(Color::black(), Color::white());
    for (std::size_t i = 0; i < pillar.mesh().vertices.size(); ++i) {
        EXPECT_NEAR(pillar.mesh().colors[i].r, pillar.mesh().vertices[i].y > 5 ? 1 : 0, 0.001f);
    }
}

}  // namespace
}  // namespace tocalune::kit
