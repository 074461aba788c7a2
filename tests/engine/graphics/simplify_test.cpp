/*
 * Checks that simplifying a mesh with a given grain removes small parts while keeping overall
 * size, thin poles and layered surfaces.
 */
#include "engine/graphics/simplify.h"

#include "content/models/kit.h"
#include "engine/graphics/bounds.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

TEST(Simplify, DropsFineDetailAndKeepsTheOutline) {
    const kit::Shape ball = kit::sphere(1, {}, 32);
    // The small ball has to vanish: if it stayed at height 3, the bounds would be about 4 tall,
    // not 2.
    const Mesh coarse = simplified((ball + kit::sphere(0.05f).at(0, 3, 0)).mesh(), 0.5f);

    EXPECT_LT(coarse.triangles.size(), ball.mesh().triangles.size() / 5);
    EXPECT_TRUE(near(Bounds::of(coarse).size(), Vec3(2), 0.3f));
}

TEST(Simplify, APoleThinnerThanTheGrainStays) {
    const Vec3 size = Bounds::of(simplified(kit::cylinder(0.05f, 4).mesh(), 1)).size();
    EXPECT_FLOAT_EQ(size.y, 4);
    EXPECT_GT(std::min(size.x, size.z), 0.05f);
}

TEST(Simplify, APictureStaysInFrontOfItsWall) {
    const Color red{1, 0, 0};
    const Mesh coarse = simplified((kit::quad({2, 2}) + kit::quad({1.9f, 1.9f}, red).at(0, 0, -0.01f)).mesh(), 0.5f);

    // Twelve indices are four triangles, so both quads survive although they lie far closer
    // together than the grain.
    ASSERT_EQ(coarse.triangles.size(), 12U);
    for (std::size_t i = 0; i < coarse.vertices.size(); ++i) {
        EXPECT_EQ(coarse.vertices[i].z < 0, coarse.colors[i] == red);
    }
}

}  // namespace
}  // namespace tocalune
