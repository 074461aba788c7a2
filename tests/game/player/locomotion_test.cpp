/*
 * Drives the rigged character by stick, keys, finger and wheel and measures what comes of it:
 * gaits, turning, stairs, jumps, crouching, stamina, meters, footsteps, pausing and the climbing
 * of gates. Keys and stick keep their state until a test changes them, and several checks depend
 * on that, such as a sprint key still held when the stamina is gone. Climbing adds a gate in front
 * of the body for the last tests.
 */
#include "character_rig.h"
#include "content/sounds/sounds.h"
#include "content/widgets/touch_widgets.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/player/player_controller.h"

namespace tocalune {
namespace {

using Locomotion = CharacterRig;

TEST_F(Locomotion, SettlesAtTheSpeedOfItsGait) {
    struct Case {
        Vec2 stick;
        Key key;
        float speed;
    };
    // A diagonal stick is no faster than a straight one, and half a push gives half the speed.
    for (const Case& gait :
         {Case{{0, 1}, Key::None, 2.8f}, Case{{1, 1}, Key::None, 2.8f}, Case{{0, 0.5f}, Key::None, 1.4f},
          Case{{0, 1}, Key::LeftShift, 5.2f}, Case{{0, 1}, Key::LeftControl, 0.9f}, Case{{0, 0}, Key::None, 0}}) {
        input().queueKey(gait.key, true);
        push(gait.stick, 1);
        EXPECT_NEAR(speed(), gait.speed, 0.06f);
        input().queueKey(gait.key, false);
    }
}

TEST_F(Locomotion, ADragTurnsEquallyFarAtAnyFrameRateAndThePitchHasItsLimit) {
    using Phase = FingerEvent::Phase;
    run.build([](Scene& scene) { addLookArea(addCanvas(scene, "Controls")); });
    for (const int rate : {30, 60, 144}) {
        body->object().setRotation({});
        run.frameTime = 1.0f / static_cast<float>(rate);
        Vec2 finger{100, 100};
        input().queueFinger({Phase::Down, 0, finger});
        for (int frame = 0; frame < rate; ++frame, run.frame()) {
            // The finger covers (300, 500) in one second at any rate. The 300 across turn the body
            // by 60 degrees; the 500 along the other axis run into the pitch limit of 85, which
            // reads as 275 since angles count from 0 to 360.
            finger += Vec2(300, 500) * run.frameTime;
            input().queueFinger({Phase::Move, 0, finger});
        }
        input().queueFinger({Phase::Up, 0, finger});
        run.wait(0.5f);
        EXPECT_NEAR(body->object().worldEuler().y, 60, 0.05f) << rate;
        EXPECT_NEAR(body->playerCamera->object().localEuler().x, 360 - 85, 0.05f) << rate;
    }
}

TEST_F(Locomotion, TheViewGlidesEvenlyBetweenPhysicsStepsWhileTurning) {
    run.frameTime = 1.0f / 144;
    push({0, 1}, 1);
    for (int i = 0; i < 100; ++i) {
        const Vec3 from = body->object().position();
        body->object().turn(euler(0, 0.2f, 0));
        run.frame();
        // One frame at this speed covers about 0.019 m. A position that changed with the physics
        // steps alone would stand still in some frames and jump in others.
        ASSERT_NEAR(glm::distance(body->object().position(), from) / run.frameTime, 2.8f, 0.1f) << i;
    }
}

TEST_F(Locomotion, WalksUpAStairButNotAWall) {
    // The first block is a step 0.2 m high from z = 2; the second rises 0.5 m more at z = 6. The
    // body climbs the one and stops at the other, its radius of 0.4 m short: 5.6.
    addBlock({0, 0.1f, 6}, {4, 0.2f, 8});
    addBlock({0, 0.35f, 8}, {4, 0.7f, 4});
    push({0, 1}, 4);
    EXPECT_TRUE(near(feet(), {0, 0.2f, 5.6f}, 0.06f));
}

TEST_F(Locomotion, StandsStillOnASlope) {
    addBlock({20, 0, 0}, {10, 2, 10}).setLocalEuler({20, 0, 0});
    body->object().setPosition({20, 2.3f, 0});
    run.wait(1);
    EXPECT_LT(speed(), 0.02f);
    EXPECT_NEAR(body->currentGroundInfo.groundAngle, 20, 1);
}

TEST_F(Locomotion, AHeldKeyJumpsHigherThanATap) {
    const auto peak = [this] {
        float highest = 0;
        for (int i = 0; i < 90; ++i, run.frame()) highest = std::max(highest, feet().y);
        return highest;
    };
    press(Key::Space);
    EXPECT_NEAR(peak(), 0.45f, 0.12f);
    // This time the key stays down, and the body must still be on its feet when the 90 frames are
    // over.
    input().queueKey(Key::Space, true);
    EXPECT_NEAR(peak(), 0.8f, 0.08f);
    EXPECT_TRUE(body->hasFooting());
}

TEST_F(Locomotion, OnlyDoJumpWorksInTheAirAndNotTwiceInATenthOfASecond) {
    body->DoJump(60);
    // No time has passed since the first call, so this one must cost no stamina of its own.
    body->DoJump(60);
    run.wait(0.2f);
    EXPECT_NEAR(body->currentStaminaLevel, 45, 0.5f);
    const float rising = rigidBody->velocity().y;

    body->Jump(60);
    run.frame(2);
    // A refused jump leaves gravity to slow the body; an accepted one would raise its speed.
    EXPECT_LT(rigidBody->velocity().y, rising);
    body->DoJump(60);
    run.frame(2);
    EXPECT_GT(rigidBody->velocity().y, 5);
}

TEST_F(Locomotion, StaysCrouchedUnderACeiling) {
    // The underside is at 1.2 m, too low for a body of 2 m. At 0.9 m/s for 2.2 s the body gets to
    // about z = 2, the middle of the block.
    addBlock({0, 1.5f, 2}, {4, 0.6f, 2});
    input().queueKey(Key::LeftControl, true);
    push({0, 1}, 2.2f);
    input().queueKey(Key::LeftControl, false);
    push({0, 0}, 0.5f);
    press(Key::Space);
    EXPECT_TRUE(body->isCrouching());
    EXPECT_FALSE(body->Jumped);

    push({0, 1}, 3);
    EXPECT_FLOAT_EQ(capsule->height(), 2);
    EXPECT_NEAR(feet().y, 0, 0.03f);
}

TEST_F(Locomotion, ASprintWidensTheViewAndEndsWithTheStamina) {
    body->currentStaminaLevel = 6;
    input().queueKey(Key::LeftShift, true);
    push({0, 1}, 2);
    EXPECT_NEAR(body->playerCamera->fieldOfView, 68.6f, 0.1f);
    // The key is still down, so walking speed and the normal view show that the lack of stamina
    // ended the sprint.
    run.wait(1.5f);
    EXPECT_NEAR(speed(), 2.8f, 0.06f);
    EXPECT_FLOAT_EQ(body->playerCamera->fieldOfView, 60);
}

TEST_F(Locomotion, ASlideFromASprintRunsOut) {
    input().queueKey(Key::LeftShift, true);
    push({0, 1}, 1);
    input().queueKey(Key::V, true);
    run.wait(0.5f);
    EXPECT_TRUE(body->isSliding() && body->isCrouching());
    EXPECT_TRUE(run.waitUntil([&] { return !body->isSliding(); }, 2));
}

TEST_F(Locomotion, HungerAndThirstTickDownAndStopTheStaminaReturning) {
    body->currentSurvivalStats.Hunger = 10.03f;
    run.wait(10);
    EXPECT_NEAR(body->currentSurvivalStats.Hydration, 99.86f, 0.001f);
    EXPECT_TRUE(body->currentSurvivalStats.isStarving);
    body->currentStaminaLevel = 1;
    run.wait(1);
    EXPECT_EQ(body->currentStaminaLevel, 1);
}

TEST_F(Locomotion, MetersShowTheLevelsWhenAskedFor) {
    // Only body is redirected to the new player; rigidBody and capsule still refer to the first,
    // now inactive one.
    body->object().setActive(false);
    run.build([this](Scene& scene) {
        Object& player = scene.add("Metered", worldUp);
        player.add<CapsuleCollider>();
        player.add<RigidBody>();
        body = player.add<TessarkCharacterAIO>();
        body->playerCamera = player.addChild("Eye").add<Camera>();
        body->drawPrimitiveUI = true;
    });
    body->currentStaminaLevel = 10;
    body->currentSurvivalStats.Hunger = 40;
    run.frame();
    // The stamina bar is full at 50 and the hunger bar at 100: 10 / 50 = 0.2 and 40 / 100 = 0.4.
    EXPECT_NEAR(findByName("Stam Meter")->get<Image>()->fillAmount, 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(findByName("Hunger Meter")->get<Image>()->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(findByName("Health Meter")->get<Image>()->fillAmount, 1);
}

TEST_F(Locomotion, FootstepsSoundOnlyOnTheirOwnGround) {
    auto& source = body->object().add<AudioSource>();
    body->footstepSoundSet = {{.profileTriggerType = MatProfileType::terrainLayer,
                               ._Layers = {Layer{5}},
                               .footstepClips = sounds::footsteps()}};
    input().setStick({0, 1});
    EXPECT_FALSE(run.waitUntil([&] { return source.playing(); }, 1.5f));
    findByName("Floor")->setLayer(Layer{5});
    EXPECT_TRUE(run.waitUntil([&] { return source.playing(); }, 1.5f));
}

TEST_F(Locomotion, TheWheelEntersAndLeavesTheThirdPersonWhoseCameraAWallPullsIn) {
    // The near face is at z = -3.5, and the camera stops 0.2 m in front of it.
    addBlock({0, 2, -4}, {10, 4, 1});
    input().queueScroll(-1);
    run.frame(2);
    EXPECT_TRUE(near(body->playerCamera->object().position(), {0, 1.8f, -3.3f}, 0.05f));
    input().queueScroll(20);
    run.frame(2);
    EXPECT_TRUE(near(body->playerCamera->object().position(), {0, 1.8f, 0}, 0.05f));
}

TEST_F(Locomotion, APausedBodyHangsUntilItsDelayIsOver) {
    for (const PauseModes mode : {PauseModes::MakeKinematic, PauseModes::FreezeInPlace}) {
        body->object().setPosition({0, 3, 0});
        body->PausePlayer(mode);
        body->UnpausePlayer(1);
        // The stick is pushed during the pause and must not move the body: at 0.9 s it still
        // hangs, at 2.4 s it has fallen.
        push({0, 1}, 0.9f);
        EXPECT_TRUE(near(feet(), {0, 2, 0}));
        push({0, 0}, 1.5f);
        EXPECT_NEAR(feet().y, 0, 0.03f);
    }
}

class Climbing : public CharacterRig {
protected:
    Climbing() {
        // The near face is at z = 0.6 and the body's radius is 0.4, so it starts 0.2 m from the
        // gate.
        gate = addBlock({0, 3, 0.7f}, {10, 6, 0.2f});
        gate->tag = "ClimbableGate";
        body->gateDetectionRange = 1;
    }

    Ref<Object> gate;
};

TEST_F(Climbing, RisesAtItsSpeedAndDropsFromTheTop) {
    push({0, 1}, 0.2f);
    ASSERT_EQ(body->currentGate, gate);
    const float height = feet().y;
    // Climbing runs at 2 m/s, so 12 frames of 1/60 s give 0.4 m.
    run.frame(12);
    EXPECT_NEAR(feet().y - height, 0.4f, 0.01f);

    ASSERT_TRUE(run.waitUntil([&] { return !body->isClimbingGate; }, 0.3f));
    // The gate is 6 m high, so it is the body's own limit that ends the climb.
    EXPECT_NEAR(feet().y, 0.92f, 0.04f);
    push({0, 0}, 1);
    EXPECT_NEAR(feet().y, 0, 0.03f);
}

TEST_F(Climbing, HangsMovesSidewaysWithinItsBandAndClimbsDown) {
    push({0, 1}, 0.3f);
    push({1, 0}, 2);
    // The gate reaches 5 m to each side, so the stop at 1.5 m comes from the band.
    EXPECT_NEAR(feet().x, 1.5f, 0.01f);
    EXPECT_GT(feet().y, 0.3f);
    push({0, -1}, 1);
    EXPECT_FALSE(body->isClimbingGate);
    run.wait(1);
    EXPECT_LT(feet().z, -1) << "it must be able to back away";
}

TEST_F(Climbing, TheHandsFollowTheInputAgainstAWallAndClimbOnAGate) {
    AnimationGraph graph;
    graph.state("Idle", AnimationClip::loop(1));
    graph.declare(AnimationGraph::Kind::Float, {"ForwardVelocity", "StrafeVelocity"});
    Ref<Animator> hands;
    run.build([&](Scene& scene) {
        auto& player = scene.add("Hands").add<PlayerController>();
        player.setEnabled(false);
        hands = player.handsAnimator = player.object().add<Animator>(graph.compile());
    });

    // With climbing off the gate is a plain wall: the body is held back, yet the hands show the
    // stick's 0.8, not the real speed.
    body->canClimbGates = false;
    push({0, 0.8f}, 1);
    EXPECT_NEAR(hands->getFloat("ForwardVelocity"), 0.8f, 0.01f);
    body->canClimbGates = true;
    run.wait(0.2f);
    EXPECT_EQ(hands->getFloat("ForwardVelocity"), 0);
    EXPECT_EQ(hands->getFloat("StrafeVelocity"), 1);
    push({0, 0}, 0.2f);
    EXPECT_EQ(hands->getFloat("StrafeVelocity"), 0);
}

TEST_F(Climbing, TurningAsideNeverCarriesItIntoTheGate) {
    push({0, 1}, 0.3f);
    push({1, 0}, 1);
    // Facing -x, the body has +z on its right, so the stick still held to the right now pushes
    // straight at the gate.
    body->object().setRotation(euler(0, -90, 0));
    run.frame();
    EXPECT_LT(feet().z, 0.3f);
}

TEST_F(Climbing, TheJumpKeyLetsGoWithoutAJumpOrANewGrip) {
    // One second at 2 m/s climbs 2 m, which the default limit would cut short before the jump key
    // is pressed.
    body->maxClimbHeight = 4;
    run.frameTime = 1.0f / 144;
    push({0, 1}, 1);
    press(Key::Space);
    EXPECT_FALSE(body->Jumped);
    // The stick still points at the gate, which must not be gripped again for these 20 frames,
    // about 0.14 s.
    for (int i = 0; i < 20; ++i, run.frame()) ASSERT_FALSE(body->isClimbingGate);
}

TEST_F(Climbing, NeedsTheTagAndWithKeysMovesOneStepAPress) {
    body->useJoystickForClimbing = false;
    gate->tag = "";
    press(Key::E);
    EXPECT_FALSE(body->isClimbingGate);

    gate->tag = "ClimbableGate";
    EXPECT_TRUE(body->CanInteractWithGate());
    input().queueKey(Key::E, true);
    // Held for half a second, the key still gives a single step: 2 m/s times one frame.
    run.wait(0.5f);
    EXPECT_NEAR(body->currentClimbHeight, 2 * run.frameTime, 0.0001f);
    press(Key::Q);
    EXPECT_FALSE(body->isClimbingGate);
}

}  // namespace
}  // namespace tocalune
