/*
 * Plays whole bicycle rides by pressing the on-screen buttons, once down the middle to the finish
 * and once far enough to the left to end in failure. A steering loop compares the bike's heading
 * with a point further along the course and holds the matching button until the ride controls
 * disappear. The tests then follow the panels that come after the ride.
 */
#include <gtest/gtest.h>

#include "content/scenes/bicycle/course.h"
#include "engine/core/search.h"
#include "game/shared/coins.h"
#include "support/scene_pilot.h"

namespace tocalune {
namespace {

/// Rides the real track through the on-screen buttons, steering by what lies ahead as a player does.
struct BicycleJourney : testing::Test {
    BicycleJourney() { pilot.perform("wait 1"); }

    /// Keeps that far to the right of the middle. False if the ride has not ended within the time.
    bool rideUntilItEnds(float across, float limit) {
        constexpr float lookAhead = 9;
        // Within this angle neither button is held, which keeps the steering from flickering
        // between left and right.
        constexpr float slack = 6;  // degrees
        constexpr int glancesPerSecond = 10;
        const Object& bike = *findByName("Bicycle");
        std::string held;
        pilot.perform("hold AcceleratePress");
        // A limit of 70 seconds allows 700 glances. The loop stops early once the controls are
        // gone.
        for (int glance = 0; glance < limit * glancesPerSecond && findByName("RideControls"); ++glance) {
            const Vec3 aim = course::at(course::progressAt(bike.position()) + lookAhead, across).position;
            const float off = angleDelta(bike.worldEuler().y, yawOf(aim - bike.position()));
            const std::string wanted = off > slack ? "rightButton" : off < -slack ? "leftButton" : "";
            // The old button is let go before the new one is pressed, so left and right are never
            // held together.
            if (wanted != held && !held.empty()) pilot.perform("release " + held);
            if (wanted != held && !wanted.empty()) pilot.perform("hold " + wanted);
            held = wanted;
            pilot.stage().wait(1.0f / glancesPerSecond);
        }
        if (!held.empty()) pilot.perform("release " + held);
        pilot.perform("release AcceleratePress");
        return !findByName("RideControls");
    }

    ScenePilot pilot{"Bicycle"};
};

TEST_F(BicycleJourney, RidesToTheFinishCollectingCoinsAndGoesOnToTheZoo) {
    ASSERT_TRUE(rideUntilItEnds(0, 70));
    pilot.perform("expect shown SuccessPanel yes within 3");
    const int won = coinBalance();
    EXPECT_GT(won, 140);
    pilot.perform("tap rewadedad2XClaim");
    // The whole balance doubles, for instance from 150 to 300, which holds because it contained
    // nothing but this ride's coins.
    EXPECT_EQ(coinBalance(), 2 * won);
    pilot.perform("tap NextFunction");
    pilot.perform("expect scene Tocalune within 1");
}

TEST_F(BicycleJourney, MissesTheRampFallsInThePondAndRidesAgain) {
    ASSERT_TRUE(rideUntilItEnds(-4.2f, 40));
    pilot.perform("expect shown FailPanel yes within 3");
    pilot.perform("tap RideAgain");
    pilot.perform("expect position Bicycle 0.0 1.0 -11.0 within 1");
    pilot.perform("expect shown FailPanel no");
    pilot.perform("hold AcceleratePress");
    // Getting from z = -11 past 5 shows that the bike answers the button again after the restart.
    pilot.perform("expect position Bicycle * * >5 within 5");
}

}  // namespace
}  // namespace tocalune
