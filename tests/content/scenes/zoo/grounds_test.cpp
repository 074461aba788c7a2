/*
 * Builds a scene that holds just the zoo's grounds and probes its colliders with physics queries.
 * Rays test that the grounds are enclosed and that the pond's bed agrees with the height function,
 * and a grid of spheres tests that the paths are clear.
 */
#include "content/scenes/zoo/grounds.h"

#include "content/scenes/zoo/ground.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

struct Grounds : testing::Test {
    Grounds() {
        run.build([](Scene& scene) {
            Zoo zoo{scene};
            addGrounds(zoo);
        });
    }

    TestRun run;
};

TEST_F(Grounds, AreClosedInEveryDirection) {
    // The seed is fixed, so a ray that finds a gap finds it again on the next run.
    Random chance(1);
    for (const Vec3& from : {layout::playerStart, layout::lostCap, layout::lostHeadphones, layout::pond}) {
        for (int i = 0; i < 500; ++i) {
            const auto hit = rayCast({from + worldUp * 2.0f, normalized(chance.insideUnitSphere())}, 200);
            ASSERT_TRUE(hit);
            ASSERT_TRUE(layout::yard.holds(hit->point) || layout::park.holds(hit->point));
        }
    }
}

TEST_F(Grounds, ThePondsBedLiesWhereItIsSeen) {
    for (const float out : {0.0f, 3.0f, 4.0f, 4.8f, 5.5f}) {
        const Vec3 spot = layout::pond + worldRight * out;
        const auto hit = rayCast({spot + worldUp, -worldUp}, 5);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, groundHeightAt(spot), 0.1f) << out;
    }
}

TEST_F(Grounds, NothingButTheFountainStandsOnAPath) {
    for (const layout::Plot& path : layout::paths) {
        // Counting from 1 in steps of 0.5 leaves out the borders: a path 4 wide is probed from 0.5
        // to 3.5.
        for (int column = 1; column < path.size().x * 2; ++column) {
            for (int row = 1; row < path.size().z * 2; ++row) {
                // At 0.45 up, a sphere of radius 0.35 reaches down to 0.1, so ground at height
                // zero is not counted as an obstacle.
                const Vec3 spot(path.west + column * 0.5f, 0.45f, path.south + row * 0.5f);
                if (glm::distance(spot, layout::fountain) < 3.2f) continue;
                ASSERT_TRUE(overlapSphere(spot, 0.35f).empty()) << spot.x << ", " << spot.z;
            }
        }
    }
}

}  // namespace
}  // namespace tocalune
