/*
 * Plays the real scene through scripted commands and checks where the vehicle, the monkey, the
 * camera and the panels end up. Each test runs once for the car and once for the bike; the
 * parameter selects the hub's call and is also spliced into the names that the scripts use. A test
 * calls driveFrom before it touches the vehicle, and hopOff hands control back to the monkey.
 */
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/motor_park/arcade_drive.h"
#include "content/scenes/zoo/motor_park/outing.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/ui_manager.h"
#include "game/visitors/visitor_script.h"
#include "support/scene_pilot.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

/// The real zoo, with the car or the bike to try.
class MotorPark : public testing::TestWithParam<std::string>, public ScenePilot {
protected:
    MotorPark() : ScenePilot("Tocalune", 30) { play({"wait 0.3"}); }

    /// Gets in, and puts the vehicle there.
    void driveFrom(Vec3 place, Vec3 angles) {
        GetParam() == "Car" ? hub().MonkeytoCarPlayerChanged() : hub().MonkeytoBikePlayerChanged();
        // Looked up after the change of player and afresh on each call, so a second driveFrom in
        // one test does not rely on the earlier reference.
        vehicle = findFirst<ArcadeDrive>()->object();
        vehicle->setPose(place, euler(angles));
        play({"wait 0.1"});
    }
    void hopOff() { play({"tap " + GetParam() + "PlayertToMonkeyChanged"}); }

    static UI_Manager& hub() { return *UI_Manager::Instance; }
    // Both directions are flattened first, so the camera's downward tilt does not count, only its
    // turn around the vehicle.
    float cameraOffHeading() const {
        return angleBetween(horizontal(mainCamera()->object().forward()), horizontal(vehicle->forward()));
    }

    // Empty until the first driveFrom, so cameraOffHeading must not be called before it.
    Ref<Object> vehicle;
};

TEST_P(MotorPark, JumpsTheRampAndRightsItselfFromAnyFall) {
    // A yaw of 270 faces towards smaller x, so the jump that starts at x 38 is expected to end
    // near x 23.
    driveFrom({38, 0, 40.8f}, {0, 270, 0});
    play({"hold Go"});
    EXPECT_TRUE(stage().waitUntil([this] { return vehicle->position().y > 0.85f; }, 3));
    play({"wait 0.8", "release Go"});
    EXPECT_TRUE(near(vehicle->position(), {23, 0, 40.8f}, 3));

    // Dropped in turn on its side, on its roof and on its nose. An up().y above 0.99 means within
    // about 8 degrees of upright.
    for (const Vec3& angles : {Vec3(0, 0, 90), Vec3(0, 0, 180), Vec3(90, 0, 0)}) {
        driveFrom({22, 1.8f, 26}, angles);
        play({"wait 2"});
        EXPECT_GT(vehicle->up().y, 0.99f);
    }
}

TEST_P(MotorPark, RecklessDrivingNeverStrandsTheVehicleOrTheMonkey) {
    Random chance(2);
    for (int trip = 0; trip < 8; ++trip) {
        driveFrom({chance.range(-40, 40), 0, 19.7f}, {0, chance.range(0, 360), 0});
        for (int swerve = 0; swerve < 4; ++swerve) {
            play({fmt::format("stick {:.2f} 0.7 1", chance.range(-0.5f, 0.5f))});
            // Leaning is allowed in a swerve, up to about 45 degrees.
            EXPECT_GT(vehicle->up().y, 0.7f);
        }
        // Even trips come to rest and must then be able to back away from whatever they hit. Odd
        // trips go straight on to hopping off, without that pause.
        if (trip % 2 == 0) {
            play({"wait 2"});
            const Vec3 crashSite = vehicle->position();
            play({"stick 0 -1 1"});
            EXPECT_GT(glm::distance(vehicle->position(), crashSite), 0.5f) << trip;
        }

        const Vec3 leftAt = vehicle->position();
        hopOff();
        const Vec3 monkey = hub().MainPlayer->position();
        // The monkey must land beside the vehicle and clear of solid things; triggers are ignored,
        // since standing in a zone is no obstacle.
        EXPECT_TRUE(near(monkey, leftAt, 3.2f));
        EXPECT_TRUE(overlapSphere(monkey, 0.3f, {Layer::Default}, Triggers::Ignore).empty()) << trip;
    }
}

TEST_P(MotorPark, SteersAwayFromAWallThatItHasRunInto) {
    // A yaw of 180 points the vehicle at the south wall from 2 away. The first stick command
    // drives into it, and the second must then swing the nose more than 45 degrees off that
    // heading.
    driveFrom({30, 0, layout::park.south + 2}, {0, 180, 0});
    play({"stick 0 1 1", "stick 0.7 0.7 1.2"});
    EXPECT_GT(angleBetween(vehicle->forward(), -worldForward), 45);
}

TEST_P(MotorPark, TheMonkeyNeverGetsOutThroughAWall) {
    // Without any turn the vehicle faces away from the south wall, so reversing backs it up
    // against the wall before the monkey gets off.
    driveFrom({30, 0, layout::park.south + 3}, {});
    play({"stick 0 -1 2"});
    hopOff();
    play({"wait 0.5"});
    EXPECT_TRUE(layout::park.holds(hub().MainPlayer->position(), -0.5f));
}

TEST_P(MotorPark, TheViewBeginsBehindTheVehicleAndTurnsOnlyWithAFinger) {
    driveFrom({11.5f, 0, 27.5f}, {0, 90, 0});
    play({"wait 0.5"});
    EXPECT_LT(cameraOffHeading(), 5);
    pilot::Fingers(stage()).drag({500, 400}, {400, 0}, 5);
    play({"wait 1.5"});
    EXPECT_GT(cameraOffHeading(), 80);
    // Driving straight on must not swing the view back behind the vehicle after the drag has
    // turned it.
    play({"stick 0 1 1.6"});
    EXPECT_GT(cameraOffHeading(), 80);
}

TEST_P(MotorPark, ThePondThrowsTheMonkeyOff) {
    driveFrom(layout::pond + Vec3{0, 0.2f, -3}, {});
    play({"stick 0 1 2"});
    EXPECT_FALSE(vehicle->active());
    play({"expect shown FailPanal yes within 3"});
}

TEST_P(MotorPark, BowlsAVisitorOver) {
    play({"wait 10"});
    // Only visitors below Npcs1 will do as the victim.
    const auto strolls = [](const Ref<VisitorScript>& visitor) { return visitor->object().isWithin(*hub().Npcs1); };
    const auto visitors = findAll<VisitorScript>();
    const Ref<VisitorScript> victim = *std::ranges::find_if(visitors, strolls);
    const Object& walker = victim->object();
    // The vehicle starts 7 ahead of the walker and faces back at it: a walker with yaw 30 meets a
    // vehicle with yaw 210.
    driveFrom(walker.position() + walker.forward() * 7.0f, {0, walker.worldEuler().y + 180, 0});
    play({"stick 0 1 1.6"});
    EXPECT_TRUE(victim->isReactingToHit);
}

// Only a grant hides the button; the zone that closes under the monkey reports no leave.
TEST_P(MotorPark, AnOfferTakenOfflineGivesNoDriveAndClosesTheZone) {
    const std::string unlock = "Unlock" + GetParam() + "Button";
    play({"warp " + GetParam() + "Zone 1.3", "network offline", "tap " + unlock, "network online", "wait 1.5"});
    play({"expect shown Player yes", "expect shown " + GetParam() + "Zone no", "expect shown " + unlock + " yes"});
}

TEST_P(MotorPark, TheParkedOneComesBackWithoutTrappingWhoeverStandsInItsBay) {
    driveFrom({22, 0, 26}, {});
    // Taken while the vehicle is still being driven, since the outing is what knows the parked
    // one.
    const Ref<Object> parked = vehicle->get<Outing>()->parked;
    hopOff();
    hub().MainPlayer->setPosition(parked->position() + worldUp);
    // The monkey waits in the bay and then walks, and only after that is the parked one required
    // to be back.
    play({"wait 16", "walk 8 21 0.5"});
    EXPECT_TRUE(parked->active());
}

// The last argument names each instance after its parameter, so a failure reads as Car or Bike and
// not as an index.
INSTANTIATE_TEST_SUITE_P(Both, MotorPark, testing::Values("Car", "Bike"), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tocalune
