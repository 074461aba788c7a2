/*
 * Builds a start, a target and sometimes walls, lets the controller draw for one frame and
 * compares the points of its line. The line advances in steps of 2 and turns aside where a wall
 * blocks the way. The map has its own line, flattened to one height. Walls are added before the
 * line is requested, so that they exist when it is drawn.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "game/tasks/player_arrow_controller.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

class GuidanceLine : public testing::Test {
protected:
    /// The line's points from `from` to `to`, among the colliders that there are.
    std::vector<Vec3> lineBetween(Vec3 from, Vec3 to) {
        run.build([&](Scene& scene) {
            Object& start = scene.add("Start", from);
            line = start.add<LineRenderer>();
            auto& controller = start.add<playerArrowcontroller>();
            controller.mapLine = start.addChild("Map").add<LineRenderer>();
            controller.SetTarget(scene.add("Target", to));
        });
        run.frame();
        return line->points;
    }
    static void addWall(Vec3 centre, Vec3 size) { createObject("Wall", centre).add<BoxCollider>(size); }

    TestRun run;
    Ref<LineRenderer> line;
};

TEST_F(GuidanceLine, StepsStraightToItsTargetAndLiesFlatOnTheMap) {
    // The target is 5 away, so the points lie at 0, 2, 4 and 5. The first step is 2 times (0, 0.6,
    // 0.8), which is (0, 1.2, 1.6).
    const std::vector<Vec3> points = lineBetween({}, {0, 3, 4});
    ASSERT_EQ(points.size(), 4U);
    EXPECT_TRUE(near(points[1], {0, 1.2f, 1.6f}));
    EXPECT_TRUE(near(points[3], {0, 3, 4}));
    EXPECT_TRUE(near(playerArrowcontroller::ins->mapLine->points.at(3), {0, 0.05f, 4}));

    // Losing the target must empty both lines, not leave the last path standing.
    findByName("Target")->destroy();
    run.frame(2);
    EXPECT_TRUE(line->points.empty());
    EXPECT_TRUE(playerArrowcontroller::ins->mapLine->points.empty());
}

TEST_F(GuidanceLine, StopsShortOfATargetBeyondItsSteps) {
    const std::vector<Vec3> points = lineBetween({}, {0, 0, 105});
    // Fifty steps of 2 reach 100, and the start makes 51 points.
    EXPECT_EQ(points.size(), 51U);
    EXPECT_TRUE(near(points.back(), {0, 0, 100}, 0.01f));
}

TEST_F(GuidanceLine, SideStepsToTheRightEvenOntoTheOrigin) {
    // The wall blocks the straight step, so the line goes 1 unit at 45 degrees to the right, by
    // (0.707, 0, 0.707). That lands exactly on zero, which must count as a valid point.
    const float side = std::sqrt(0.5f);
    addWall({-side, 1, 0.5f}, {0.4f, 1, 0.4f});
    const std::vector<Vec3> points = lineBetween({-side, 0, -side}, {-side, 0, 9});
    EXPECT_TRUE(near(points.at(1), {}));
    EXPECT_TRUE(near(points.back(), {-side, 0, 9}));
}

TEST_F(GuidanceLine, ShowsNothingWhenWalledIn) {
    // Four walls 0.4 away close every side; not even the start point may remain.
    for (const float side : {-0.4f, 0.4f}) {
        addWall({side, 1, 0}, {0.1f, 1, 1});
        addWall({0, 1, side}, {1, 1, 0.1f});
    }
    EXPECT_TRUE(lineBetween({}, {0, 0, 9}).empty());
}

}  // namespace
}  // namespace tocalune
