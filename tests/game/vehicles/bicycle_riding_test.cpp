/*
 * Rides the bicycle through its controls and checks speed, balance, brakes, gears, stunts and the
 * rider's pose. Presses go through the controller, the pedals or the keyboard, and some tests
 * write the shared record directly. The bicycle starts at rest facing positive z, so that axis
 * shows progress and x shows turns. Held buttons stay held until they are released, which several
 * tests rely on.
 */
#include "bicycle_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/vehicles/bicycle/biker_logic.h"
#include "game/vehicles/skid_marks.h"

namespace tocalune {
namespace {

using Riding = BicycleFixture;

TEST(Speedometer, RoundsToATenthWithHalvesToEven) {
    EXPECT_FLOAT_EQ(speedometerReading({0, 0, 1}), 3.6f);
    // 0.125 times 3.6 is 0.45, halfway between two tenths, and the even one is 0.4.
    EXPECT_FLOAT_EQ(speedometerReading({0.125f, 0, 0}), 0.4f);
}

TEST_F(Riding, StandsAtRestAndStaysUpInAFullLockTurnAtTopSpeed) {
    EXPECT_EQ(bike->bikeSpeed, 0);
    EXPECT_LT(tilt(), 3);
    reachTopSpeed();
    EXPECT_NEAR(bike->bikeSpeed, 36, 3);
    EXPECT_LE(record->Vertical, 0.9f);

    controls->SteerRightButtonPress();
    // Both buttons are down and the later one wins, so the bicycle turns towards negative x.
    controls->SteerLeftButtonPress();
    run.wait(1.5f);
    EXPECT_LT(bike->object().forward().x, -0.5f);
    EXPECT_LT(bike->object().up().x, -0.2f) << "it leans into the bend";
    // Expects the wait to run out: in eight seconds of turning the tilt must not pass 50 degrees.
    EXPECT_FALSE(run.waitUntil([&] { return tilt() > 50; }, 8));
    controls->SteerLeftButtonRelease();
    controls->SteerRightButtonRelease();
    run.wait(3);
    EXPECT_LT(tilt(), 5);
}

TEST_F(Riding, AWheelieLiftsTheFrontWheelForAsLongAsItsButtonIsHeld) {
    reachTopSpeed();
    controls->WheelieButtonPress();
    run.wait(2);
    EXPECT_GT(bike->meshFrontWheel->position().y - bike->meshRearWheel->position().y, 0.3f);
    EXPECT_TRUE(bike->coll_rearWheel->isGrounded());
    // The wheelie stiffens the rear spring and raises the torque by a fifth. The spring has to
    // return to its normal strength after the release.
    EXPECT_EQ(bike->coll_rearWheel->suspensionSpring.strength, 200000);
    EXPECT_FLOAT_EQ(bike->coll_rearWheel->motorTorque, 1.2f * bike->LegsPower);

    controls->WheelieButtonRelease();
    run.wait(1);
    EXPECT_FALSE(bike->isFrontWheelInAir);
    EXPECT_EQ(bike->coll_rearWheel->suspensionSpring.strength, bike->normalRearSuspSpring);
}

TEST_F(Riding, TheFrontBrakeStopsItAndLeavesTheForkToStiffenAgain) {
    reachTopSpeed();
    controls->AccelerateRelease();
    controls->BrakeFrontPress();
    EXPECT_TRUE(run.waitUntil([&] { return bike->bikeSpeed == 0; }, 4));
    controls->BrakeFrontRelease();
    run.frame(4);
    // The fork is still soft a few steps after the release and regains its strength within two
    // seconds.
    EXPECT_EQ(bike->coll_frontWheel->suspensionSpring.strength, 1500);
    run.wait(2);
    EXPECT_EQ(bike->coll_frontWheel->suspensionSpring.strength, bike->normalFrontSuspSpring);
}

TEST_F(Riding, TheRearBrakeLetsGoOfTheTyreAndSkidsThroughATurn) {
    controls->RearBrakePress();
    run.frame(10);
    // Ten steps of braking build the value up to 0.25, about 0.025 a step.
    EXPECT_NEAR(bike->stiffPowerGain, 0.25f, 0.001f);
    controls->RearBrakeRelease();
    run.frame(3);
    EXPECT_NEAR(bike->coll_rearWheel->sidewaysStiffness, 0.9f, 0.001f);

    reachTopSpeed();
    controls->SteerRightButtonPress();
    run.wait(1);
    // A turn alone leaves no marks, so those counted later come from the brake.
    EXPECT_EQ(findFirst<KEJSkidmarks>()->numMarks, 0);
    controls->RearBrakePress();
    run.wait(1.5f);
    EXPECT_GT(findFirst<KEJSkidmarks>()->numMarks, 20);
}

TEST_F(Riding, ChangesGearOnlyAtAStandstill) {
    // Two presses at a standstill cancel each other.
    controls->ReverseButton();
    controls->ReverseButton();
    run.frame(2);
    EXPECT_FALSE(bike->isReverseOn);

    controls->ReverseButton();
    controls->AcceleratePress();
    run.wait(3);
    EXPECT_LT(bike->object().position().z, -1);
    // Pressed while rolling backwards, the button must leave the reverse sprite in place.
    controls->ReverseButton();
    run.frame();
    EXPECT_EQ(controls->reverseButton->sprite, controls->reverseSprite);

    // Bypasses the button to ask for the change directly. The gear holds while the bicycle moves
    // and changes after the throttle is released.
    record->reverse = true;
    run.frame(2);
    EXPECT_TRUE(bike->isReverseOn);
    controls->AccelerateRelease();
    EXPECT_TRUE(run.waitUntil([&] { return !bike->isReverseOn; }));
}

TEST_F(Riding, ARestartStopsItOnceAndAFullOneReturnsItToTheStart) {
    reachTopSpeed();
    controls->RestartButton();
    run.frame(2);
    EXPECT_LT(bike->bikeSpeed, 1);
    EXPECT_GT(bike->object().position().z, 30);
    // The accelerator is still held, so the bicycle picks up speed again, which shows that the
    // restart acts once.
    run.wait(2);
    EXPECT_GT(bike->bikeSpeed, 15);

    record->fullRestartBike = true;
    controls->RestartButton();
    run.frame(2);
    EXPECT_TRUE(near(bike->object().position(), {0, 1, -11}, 0.02f));
}

TEST_F(Riding, TiltSteersInPlaceOfTheButtons) {
    preferences().setInt("CONTROLLERTYPE", 1);
    run.device.tilt.x = -1.3f;
    run.frame(2);
    // The tilt is passed on as it is, beyond -1. With the steering buttons hidden, the brake takes
    // the left one's place.
    EXPECT_EQ(record->Horizontal, -1.3f);
    EXPECT_FALSE(controls->leftButton->active() || controls->rightButton->active());
    EXPECT_TRUE(
        near(Vec3(uiFrame(*controls->brakeButton).centre(), 0), Vec3(uiFrame(*controls->leftButton).centre(), 0)));

    preferences().setInt("CONTROLLERTYPE", 2);
    run.frame();
    EXPECT_TRUE(controls->leftButton->active());
    EXPECT_GT(uiFrame(*controls->brakeButton).centre().x, 640);
}

TEST_F(Riding, TheRiderHoldsOnWithLevelPedalsAndPutsAFootDownAtRest) {
    const Ref<biker_logic_mecanim> rider = findFirst<biker_logic_mecanim>();
    const auto at = [&](const char* joint) { return rider->object().descendant(joint)->position(); };
    EXPECT_NEAR(rider->myAnimator->layerWeight(3), 5.0f / 9, 0.001f);
    EXPECT_LT(at("footR").y, 0.15f);

    reachTopSpeed();
    EXPECT_EQ(rider->myAnimator->layerWeight(3), 0);
    // Checked at each of 50 steps, because hands, feet and pedals must hold their places while the
    // crank turns and not just at one angle.
    for (int step = 0; step < 50; ++step) {
        run.frame();
        ASSERT_TRUE(near(at("handL"), rider->IK_leftHandTarget->position(), 0.01f));
        ASSERT_TRUE(near(at("footR"), rider->IK_rightLegTarget->position(), 0.01f));
        ASSERT_LT(angleBetween(pedals->pedalLeft->up(), pedals->pedalRight->up()), 1);
        ASSERT_LT(angleBetween(pedals->pedalLeft->up(), bike->object().up()), 1);
        ASSERT_LT(angleBetween(bike->meshRearWheel->right(), bike->object().right()), 1);
    }
}

TEST_F(Riding, TheCrankRunsOnForAsLongAsItsEnergyLasts) {
    reachTopSpeed();
    controls->AccelerateRelease();
    pedals->energy = 10;
    // Measures one step of turning as the angle between the crank's up direction before and after
    // it, so it tells the size but not the direction.
    const auto crankTurn = [&] {
        const Vec3 before = pedals->object().localRotation() * worldUp;
        run.frame();
        return angleBetween(before, pedals->object().localRotation() * worldUp);
    };
    // The energy of 10 still drives the crank at the 52nd step and is used up by the 105th. Until
    // then the turn follows the speed: at 25 it would be 5 degrees a step.
    run.frame(51);
    EXPECT_NEAR(crankTurn(), (bike->bikeSpeed - 5) / 4, 0.1f);
    run.frame(52);
    EXPECT_LT(crankTurn(), 0.1f);
}

TEST_F(Riding, AHopLeavesTheGroundAndAFlipGoesRightRound) {
    reachTopSpeed();
    input().queueKey(Key::Space, true);
    run.wait(0.55f);
    // The lower wheel is compared, so both have to be off the ground.
    EXPECT_GT(std::min(bike->meshFrontWheel->position().y, bike->meshRearWheel->position().y), 0.45f);
    run.wait(2);

    controls->StuntFrontFlipButton();
    pedals->StuntHoldButton();
    // A tilt above 160 degrees means the bicycle is upside down, which a flip that turned back
    // early would not reach.
    EXPECT_TRUE(run.waitUntil([&] { return tilt() > 160; }, 1));
    run.wait(1);
    EXPECT_TRUE(pedals->stuntIsOn) << "the hold leaves the flag to the flip";
    run.wait(5);
    EXPECT_FALSE(pedals->stuntIsOn);
    EXPECT_LT(tilt(), 10);
}

TEST_F(Riding, TheTurnsGoTheirOwnWays) {
    controls->StuntRotateLeftButton();
    run.wait(2);
    // The first turn brings the front towards positive x, and the second brings it back to
    // positive z.
    EXPECT_GT(bike->object().forward().x, 0.5f);
    controls->StuntRotateRightButton();
    run.wait(2);
    EXPECT_GT(bike->object().forward().z, 0.9f);
}

TEST_F(Riding, RightsItselfAfterAnyMixOfStunts) {
    // A full restart puts the bicycle at the start of the track, so the mix runs among the scene's
    // objects and not on the empty field.
    record->fullRestartBike = record->restartBike = true;
    constexpr std::array keys{Key::W, Key::W, Key::A, Key::D, Key::S, Key::Q, Key::LeftShift, Key::Space,
                              Key::N, Key::M, Key::B, Key::H, Key::J, Key::K, Key::Slash,     Key::Digit2};
    // The fixed seed repeats the same moves in each run. W is listed twice and is drawn 2 times in
    // 16.
    Random chance(4);
    for (int move = 0; move < 250; ++move) {
        // Six in ten moves press a key and the others release one, so keys overlap and can stay
        // down; that is why all are released before the bicycle is given time to right itself.
        input().queueKey(chance.pick(keys), chance.chance(0.6f));
        run.wait(0.16f);
        ASSERT_TRUE(isFinite(bike->object().position()));
        ASSERT_GT(bike->object().position().y, -0.5f);
    }
    input().releaseAll();
    run.wait(10);
    EXPECT_LT(tilt(), 30);
}

TEST(BicycleFirstFrame, SkipsStuntsAndPedallingUntilTheLinksAreSet) {
    // Uses a run of its own, since the fixture would already have passed the first frame.
    TestRun run;
    run.frameTime = 0.1f;
    run.build(buildBicycleScene);
    findFirst<controlHub>()->Vertical = 0.5f;
    findFirst<BicycleController>()->StuntBackFlipButton();
    run.frame();
    EXPECT_FALSE(findFirst<pedalControls>()->inStunt);
}

}  // namespace
}  // namespace tocalune
