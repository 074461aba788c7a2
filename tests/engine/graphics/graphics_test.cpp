/*
 * Checks how cameras map between screen and world and which one is current, then how particle
 * systems emit, expire and restart. Both parts work on objects created in a run, and the particle
 * counts depend on how far its clock has moved.
 */
#include "engine/core/game_time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

TEST(Camera, ScreenPointsAndRaysAgree) {
    const TestRun run;
    const Camera& camera = createObject("Camera", {1, 2, 3}).setLocalEuler({0, 90, 0}).add<Camera>();

    EXPECT_TRUE(near(camera.centreRay().direction, worldRight));
    // The middle of the top edge looks 30 degrees above the horizon, which makes the vertical
    // field of view 60 degrees.
    EXPECT_NEAR(angleBetween(camera.screenPointToRay({640, 720}).direction, worldUp), 60, 0.01f);
    const Vec3 point = camera.screenPointToRay({1000, 100}).at(7);
    EXPECT_LT(point.z, 3) << "looking east, the right of the screen is south";
    // The third component is depth along the view, here the distance in x from the camera at x =
    // 1.
    EXPECT_TRUE(near(camera.worldToScreenPoint(point), {1000, 100, point.x - 1}, 0.01f));
}

TEST(Camera, TheOneEnabledLastDraws) {
    const TestRun run;
    Camera& first = createObject("First").add<Camera>();
    Camera& second = createObject("Second").add<Camera>();
    EXPECT_EQ(mainCamera().get(), &second);

    second.object().setActive(false);
    EXPECT_EQ(mainCamera().get(), &first);
}

TEST(ParticleSystem, ABurstComesFromWhereTheObjectEndsUpAndDiesAway) {
    TestRun run;
    auto& sparks = createObject("Sparks").add<ParticleSystem>(ParticleStyle{.burst = 12, .speed = {0, 0}});
    sparks.object().setPosition({5, 0, 0});
    run.frame();
    ASSERT_EQ(sparks.particles().size(), 12U);
    EXPECT_TRUE(near(sparks.particles().front().position, {5, 0, 0}));

    run.wait(1.1f);
    EXPECT_FALSE(sparks.playing());
    sparks.play();
    run.frame();
    EXPECT_EQ(sparks.particles().size(), 12U);
}

TEST(ParticleSystem, AStreamKeepsItsRateOnScaledTimeAndLeavesTheRunsChanceAlone) {
    TestRun run;
    // A copy of the shared generator: if the smoke drew from the shared one, the two would give
    // different values below.
    Random untouched = random();
    auto& smoke = createObject("Smoke").add<ParticleSystem>(ParticleStyle{.rate = 20, .lifetime = {9, 9}});
    // 20 a second for 1.02 seconds makes 20.4, safely past the twentieth particle. Lifetimes of 9
    // keep them all alive.
    run.wait(1.02f);
    EXPECT_EQ(smoke.particles().size(), 20U);

    setTimeScale(0);
    run.wait(1);
    EXPECT_EQ(smoke.particles().size(), 20U);
    EXPECT_EQ(random().value(), untouched.value());

    smoke.object().setActive(false);
    EXPECT_FALSE(smoke.playing());
}

}  // namespace
}  // namespace tocalune
