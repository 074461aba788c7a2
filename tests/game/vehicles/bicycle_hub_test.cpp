/*
 * Checks what surrounds the ride: the payments of the track, the camera, respawning and the move
 * to the next level. The tests bring the triggers to the bicycle instead of riding to them, and
 * set the hub's fields directly before running a few frames.
 */
#include "game/vehicles/bicycle/bicycle_hub.h"

#include "bicycle_fixture.h"
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "game/shared/coins.h"

namespace tocalune {
namespace {

using BicycleHub = BicycleFixture;

TEST_F(BicycleHub, EachTrackTriggerPaysOnce) {
    EXPECT_EQ(coinBalance(), 100);
    const std::pair<const char*, int> pay[] = {{"Coins", 1}, {"Jump", 0}, {"Fail", 10}, {"Finish", 10}};
    for (const auto& [tag, coins] : pay) {
        const int before = coinBalance();
        const Ref<Object> trigger = findByTag(tag);
        trigger->setPosition(field + worldUp * 0.2f);
        run.wait(0.2f);
        EXPECT_EQ(coinBalance() - before, coins) << tag;
        // Only the coin disappears when it is touched; the other triggers stay.
        EXPECT_EQ(!trigger, coins == 1) << tag;
    }
    EXPECT_FALSE(preferences().has("Currency"));
    run.wait(2);
    // The triggers bring the balance to 121, while Currency appears later and holds 100.
    EXPECT_EQ(preferences().getInt("Currency"), 100);
}

TEST_F(BicycleHub, TheCameraTrailsWidensWithTheThrottleAndChangesItsView) {
    const Camera& camera = *mainCamera();
    reachTopSpeed();
    EXPECT_NEAR(camera.fieldOfView, 85, 0.5f);
    EXPECT_NEAR(camera.object().position().z, bike->object().position().z - 3.4f, 0.1f);
    controls->AccelerateRelease();
    run.wait(1);
    EXPECT_NEAR(camera.fieldOfView, 75, 1);

    UiManager& hub = *UiManager::Instance();
    hub.CameraChangeButton();
    run.wait(0.4f);
    // The target glides between the two points: it is 1 unit away after 0.4 seconds and has
    // arrived two seconds later.
    EXPECT_NEAR(distanceBetween(*hub.cameraTarget, *hub.cameraPoint01), 1, 0.05f);
    run.wait(2);
    EXPECT_NEAR(distanceBetween(*hub.cameraTarget, *hub.cameraPoint02), 0, 0.001f);
}

TEST_F(BicycleHub, ARespawnNeedsOneToBeLeft) {
    UiManager& hub = *UiManager::Instance();
    hub.playerRespawn = true;
    // A negative counter is raised to 0 and the bicycle stays on the field. The request remains
    // set, so one respawn added later is enough to carry it out.
    hub.respawnCounter = -2;
    run.frame(2);
    EXPECT_EQ(hub.respawnCounter, 0);
    EXPECT_GT(bike->object().position().x, 400);
    hub.respawnCounter = 1;
    run.frame(2);
    EXPECT_TRUE(near(bike->object().position(), bicycle_code::trackStart, 0.02f));
    EXPECT_FALSE(hub.playerRespawn);
}

TEST_F(BicycleHub, NextRaisesTheLevelAndRestoresTimeAndSound) {
    // Starts from a stopped and silent game, since the next scene would otherwise begin that way.
    setTimeScale(0);
    audio().paused = true;
    UiManager::Instance()->NextFunction();
    run.frame();
    EXPECT_EQ(activeSceneName(), "Tocalune");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(audio().paused);
    EXPECT_EQ(run.log.count("Next_Level_1"), 1);
}

}  // namespace
}  // namespace tocalune
