/*
 * Checks the vector, rotation, curve, easing and random helpers on plain values, with no run or
 * scene behind them. The cases pin down conventions: angles are in degrees, yaw grows from forward
 * towards right, and a curve holds its end values outside its keys. Degenerate input must give a
 * usable result instead of NaN.
 */
#include "engine/core/math.h"

#include "engine/core/curve.h"
#include "engine/core/ease.h"
#include "engine/core/random.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

TEST(Space, AnglesTurnTheWayTheGameAssumes) {
    EXPECT_TRUE(near(euler(0, 90, 0) * worldForward, worldRight));
    EXPECT_TRUE(near(alongYaw(90), worldRight));
    // Height plays no part in yaw: x = -1 against z = 1 gives -45 whatever y is.
    EXPECT_NEAR(yawOf({-1, 5, 1}), -45, 0.001f);
    EXPECT_TRUE(near(euler(90, 0, 0) * worldForward, -worldUp));
    EXPECT_TRUE(near(euler(0, 0, 90) * worldRight, worldUp));
    // z takes +x to +y, x takes that to +z, and y takes that back to +x.
    EXPECT_TRUE(near(euler(90, 90, 90) * worldRight, worldRight));
}

TEST(Space, AnglesReadBackWithinAFullTurn) {
    EXPECT_TRUE(near(eulerAngles(euler(-10, -90, 30)), {350, 270, 30}, 0.01f));
    EXPECT_TRUE(near(eulerAngles(euler(0, 180, 0)), {0, 180, 0}, 0.01f));
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so different angles can
    // describe one rotation. The test therefore compares a turned vector, not the angles.
    for (const Vec3& angles : {Vec3(90, 40, 10), Vec3(-90, 40, 10), Vec3(120, 200, -170)}) {
        const Quat again = euler(eulerAngles(euler(angles)));
        EXPECT_TRUE(near(again * Vec3(1, 2, 3), euler(angles) * Vec3(1, 2, 3), 0.01f));
    }
}

TEST(Space, DegenerateDirectionsStayFinite) {
    // The cutoff for a usable length lies between this value and the 0.00002 of the next line.
    EXPECT_EQ(normalized({0.000009f, 0, 0}), Vec3());
    EXPECT_TRUE(near(normalized({0.00002f, 0, 0}), worldRight));
    EXPECT_EQ(lookRotation({}), Quat());
    for (const Vec3& direction : {worldUp, -worldUp, -worldForward, Vec3(3, 4, 0)}) {
        EXPECT_TRUE(near(lookRotation(direction) * worldForward, normalized(direction)));
    }
    // Opposite directions have a zero cross product, so the turning axis must come from elsewhere.
    EXPECT_TRUE(near(fromToRotation(worldRight, -worldRight) * worldRight, -worldRight));
}

TEST(Space, SmoothDampKeepsToItsTopSpeedAndArrives) {
    Vec3 at;
    Vec3 velocity;
    for (int step = 0; step < 200; ++step) {
        const Vec3 next = smoothDamp(at, worldUp, velocity, 0.02f, 0.75f, 0.02f);
        // The top speed allows 0.75 * 0.02 = 0.015 a step, so the trip takes at least 67 of the
        // 200 steps.
        EXPECT_LE(next.y - at.y, 0.75f * 0.02f + 1e-5f);
        EXPECT_LE(next.y, 1);
        at = next;
    }
    EXPECT_TRUE(near(at, worldUp, tinyLength));
}

TEST(Curves, RunThroughTheirKeysAndAreFlatOutside) {
    const Curve curve{{{0, 20}, {100, 1}}};
    EXPECT_FLOAT_EQ(curve.at(-5), 20);
    EXPECT_FLOAT_EQ(curve.at(50), 10.5f);
    EXPECT_FLOAT_EQ(curve.at(500), 1);
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 2}, {1, 2, 2}}}.at(0.25f)), 0.5f);
    EXPECT_NEAR(eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(Chance, RepeatsForASeedAndCoversBothEnds) {
    Random first(7);
    Random second(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 1000; ++i) {
        const int number = first.between(-1, 2);
        ASSERT_EQ(number, second.between(-1, 2));
        ++drawn[number];
    }
    EXPECT_EQ(drawn.size(), 4U);
    // Four values share 1000 draws, so about 250 fall to each. The fixed seed makes the counts
    // repeatable.
    for (const auto& [number, times] : drawn) EXPECT_NEAR(times, 250, 60) << number;
}

}  // namespace
}  // namespace tocalune
