/*
 * Runs bodies through whole simulations and compares them with results worked out by hand: forces,
 * damping, inertia, fast hits, sleep, friction, parenting and joints. The fixture makes each frame
 * one step of 0.02 seconds, so a count of frames is also a count of steps; two tests change the
 * frame time to check what happens between steps. Setters on a body return the body, which lets a
 * test set it up in one expression.
 */
#include "engine/physics/joint.h"
#include "physics_fixture.h"

namespace tocalune {
namespace {

using Bodies = PhysicsFixture;

TEST_F(Bodies, FallUnderGravityUnlessKinematicFrozenOrWeightless) {
    RigidBody& free = addBall({0, 0, 0});
    const std::vector<RigidBody*> held{&addBall({2, 0, 0}).setKinematic(true),
                                       &addBall({4, 0, 0}).freeze(Freeze::Everything),
                                       &addBall({6, 0, 0}).setUseGravity(false)};
    run.frame(50);
    // 50 steps make one second, so the speed is close to one second of gravity.
    EXPECT_NEAR(free.velocity().y, -9.81f, 0.2f);
    for (RigidBody* body : held) EXPECT_EQ(body->position().y, 0);
}

TEST_F(Bodies, ForcesAddUpUntilTheNextStepEachInItsMode) {
    // Two pushes of 10 on a mass of 4: Force gives 20 / 4 * 0.02 = 0.1, Acceleration 20 * 0.02 =
    // 0.4, Impulse 20 / 4 = 5 and VelocityChange the full 20.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.4f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 20}};
    for (const auto& [mode, speed] : cases) {
        // The speed also sets the height, at 10, 40, 50 and so on upwards, which keeps the bodies
        // of the cases apart.
        RigidBody& body = addBall({0, speed * 10, 0}).setMass(4).setUseGravity(false);
        body.addForce({10, 0, 0}, mode);
        body.addForce({10, 0, 0}, mode);
        // Forces count for the first step alone. If they were kept, the speed would have grown
        // threefold by now.
        run.frame(3);
        EXPECT_TRUE(near(body.velocity(), {speed, 0, 0}));
    }
}

TEST_F(Bodies, AnExplosionFadesWithDistanceAndThrowsUpwardFromItsOwnSpot) {
    RigidBody& centre = addBall({}).setUseGravity(false);
    RigidBody& halfway = addBall({2.5f, 0, 0}).setUseGravity(false);
    for (RigidBody* body : {&centre, &halfway}) body->addExplosionForce(500, {}, 5);
    run.frame(2);
    // The blast acts for one step: 500 * 0.02 = 10 at its centre, and half of that at half the
    // radius. A body exactly at the centre has no direction away from it and is thrown up.
    EXPECT_TRUE(near(centre.velocity(), {0, 10, 0}));
    EXPECT_TRUE(near(halfway.velocity(), {5, 0, 0}));
}

TEST_F(Bodies, DampingGoesAboveOneAndSpinIsCapped) {
    run.frame();
    RigidBody& body = addBall({}).setUseGravity(false);
    body.linearDamping = 20;
    body.setVelocity({1, 0, 0});
    body.addTorque({0, 1000, 0}, ForceMode::Impulse);
    run.frame();
    // One step of damping leaves 1 - 20 * 0.02 = 0.6 of the speed.
    EXPECT_TRUE(near(body.velocity(), {0.6f, 0, 0}));
    EXPECT_TRUE(near(body.angularVelocity(), {0, 7, 0}));
    // 80 * 0.02 is more than 1, so the factor has to stop at zero; otherwise the body would be
    // sent backwards.
    body.linearDamping = 80;
    run.frame();
    EXPECT_EQ(body.velocity(), Vec3());
    // Damping of movement leaves spin alone: at 7 radians a second one step turns the body by
    // 0.14, which is already enough.
    EXPECT_GT(body.object().forward().x, 0.1f);
}

TEST_F(Bodies, MovingTheCentreOfMassMovesNeitherTheObjectNorItsInertia) {
    RigidBody& body = addBox("Crate", {1, 2, 3}, {1, 2, 3}).add<RigidBody>().setMass(12).setUseGravity(false);
    // For a solid box of mass 12 the inertia about x is 12 / 12 * (2 * 2 + 3 * 3) = 13, and
    // likewise 10 and 5.
    EXPECT_TRUE(near(body.inertiaTensor(), {13, 10, 5}));
    body.setCentreOfMass({0, -1, 0});
    run.frame(2);
    EXPECT_TRUE(near(body.position(), {1, 2, 3}));
    EXPECT_TRUE(near(body.inertiaTensor(), {13, 10, 5}));
    body.setAngularVelocity({0, 0, 3});
    run.frame(20);
    // A free body turns about its centre of mass, so that point stays put while the object's own
    // origin swings around it.
    EXPECT_TRUE(near(body.object().toWorld({0, -1, 0}), {1, 1, 3}));
}

TEST_F(Bodies, FastThingsOfAnyShapeHitAThinWallAndReportIt) {
    // At speed 60 a thing covers 1.2 in a step, 24 times the thickness of this wall, so testing
    // positions step by step would miss it.
    addBox("Wall", {0, 0, 10}, {100, 100, 0.05f});
    for (int i = 0; i < 30; ++i) {
        const auto n = static_cast<float>(i);
        // The changing start and angles make the things meet the wall at different moments within
        // a step and with different sides.
        Object& thing = createObject("Thing", {n * 2 - 30, 0, n * 0.13f}).setLocalEuler({n * 17, n * 31, 0});
        if (i % 3 == 0) thing.add<SphereCollider>(0.04f);
        if (i % 3 == 1) thing.add<BoxCollider>(Vec3(0.3f, 0.05f, 0.2f));
        if (i % 3 == 2) thing.add<CapsuleCollider>(0.02f, 0.4f);
        thing.add<RigidBody>().setVelocity({0, 0, 60});
        const auto& recorder = thing.add<TouchRecorder>();
        run.frame(30);
        EXPECT_LT(thing.position().z, 10) << i;
        ASSERT_FALSE(recorder.heard.empty()) << i;
        // Relative velocity is the other's minus one's own, here 0 - 60, taken before the hit
        // slows the thing down.
        EXPECT_NEAR(recorder.relativeVelocity.z, -60, 0.1f) << i;
    }
}

TEST_F(Bodies, AFastThingReportsItsHitOnSomeoneWhoWalksAway) {
    for (int i = 0; i < 10; ++i) {
        // The ball moves 0.4 a step, and the ten offsets of 0.04 spread the meeting point over
        // nearly that whole distance.
        Object& walker = createObject("Walker", {i * 2, 0, 3 + static_cast<float>(i) * 0.04f});
        walker.add<CapsuleCollider>();
        walker.add<RigidBody>().setKinematic(true);
        const auto& recorder = walker.add<TouchRecorder>();
        addBall({i * 2, 0, 0}, 0.05f).setUseGravity(false).setVelocity({0, 0, 20});
        // The walker is moved before the frame runs, through its object and not through its body.
        for (int frame = 0; frame < 20; ++frame, run.frame())
            walker.setPosition(walker.position() + worldForward * 0.03f);
        EXPECT_FALSE(recorder.heard.empty()) << i;
    }
}

TEST_F(Bodies, ComeToRestSleepAndWakeWhenTheirSupportGoes) {
    addGround();
    Object& table = addBox("Table", {60, 0.5f, 60});
    RigidBody& crate = addBox("Crate", {60, 1.5f, 60}, Vec3(0.2f)).setLocalEuler({20, 0, 30}).add<RigidBody>();
    RigidBody& ball = addBall({-70, 1, 45}, 0.06f);
    run.wait(5);
    EXPECT_TRUE(crate.isSleeping());
    EXPECT_TRUE(ball.isSleeping());
    // The table top is at 1, so a crate lying flat has its centre at 1.1: it must have tipped from
    // its tilted start onto a face.
    EXPECT_NEAR(crate.position().y, 1.1f, 0.005f);
    EXPECT_TRUE(near(ball.position(), {-70, 0.06f, 45}, 0.01f));
    table.destroy();
    run.wait(2);
    // A sleeping body is not moved, so the crate reaches the ground just if losing the table wakes
    // it.
    EXPECT_NEAR(crate.position().y, 0.1f, 0.005f);
}

TEST_F(Bodies, AreShownMovingEvenlyBetweenStepsWhileTheirYawIsWrittenEveryFrame) {
    addGround();
    RigidBody& walker = addWalker({70, 1, -80});
    // Zero friction combined by minimum wins over whatever the ground has, so the walker keeps its
    // speed of 3.
    walker.object().get<Collider>()->material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.dynamicFriction = 0, .staticFriction = 0, .frictionCombine = Combine::Minimum});
    walker.setVelocity({0, 0, 3});
    // At 144 frames to 50 steps a second most frames contain no step, so the shown position has to
    // be worked out between steps.
    run.frameTime = 1.0f / 144;
    run.frame(20);
    for (float yaw = 0; yaw < 300; ++yaw) {
        const Vec3 before = walker.object().position();
        // Writing the rotation must not disturb the smoothed position or pull the body back to the
        // place shown.
        walker.object().setRotation(euler(0, yaw, 0));
        run.frame();
        ASSERT_TRUE(near(walker.object().position() - before, {0, 0, 3.0f / 144}, 0.001f)) << yaw;
        ASSERT_TRUE(near(walker.object().forward(), alongYaw(yaw)));
    }
    walker.object().setPosition({5, 1, 5});
    run.frame(4);
    // A written position takes effect as a jump. Four frames at speed 3 add about 0.08, within the
    // tolerance; blending from the old place would be far outside it.
    EXPECT_TRUE(near(walker.object().position(), {5, 1, 5}, 0.15f));
}

TEST_F(Bodies, MaterialsDecideGripAndBounce) {
    Object& slope = addBox("Slope", {}, {20, 1, 20}).setLocalEuler({20, 0, 0});
    // On a slope of 20 degrees the centre of the capsule stands 0.65 + 0.35 / cos 20, about 1.02,
    // above the contact height, so 1.03 starts it just clear.
    RigidBody& walker = addWalker(slope.toWorld({0, 0.5f, 0}) + Vec3(0, 1.03f, 0));
    run.wait(1);
    EXPECT_LT(glm::length(walker.velocity()), 0.01f);
    walker.object().get<Collider>()->material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.dynamicFriction = 0, .staticFriction = 0, .frictionCombine = Combine::Minimum});
    run.wait(0.5f);
    // Without friction, half a second of 9.81 * sin 20 gives about 1.68.
    EXPECT_GT(glm::length(walker.velocity()), 1.5f);

    addBox("Floor", {50, 0, 0});
    RigidBody& ball = addBall({50, 2, 0});
    ball.object().get<Collider>()->material =
        std::make_shared<PhysicsMaterial>(PhysicsMaterial{.bounciness = 0.8f, .bounceCombine = Combine::Maximum});
    // The ball drops 1.25 and lands at about 4.95, so a bounce of 0.8 sends it up at nearly 4.
    EXPECT_TRUE(run.waitUntil([&] { return ball.velocity().y > 3.5f; }, 1));
}

TEST_F(Bodies, AKinematicPlatformCarriesASleeper) {
    RigidBody& platform = addBox("Platform", {0, -0.5f, 0}, {3, 1, 3}).add<RigidBody>().setKinematic(true);
    RigidBody& walker = addWalker({0, 1, 0});
    // The walker must be asleep first, so that the test shows the moving platform waking it.
    ASSERT_TRUE(run.waitUntil([&] { return walker.isSleeping(); }));
    for (int i = 0; i < 100; ++i) {
        platform.movePosition(platform.position() + Vec3(0.5f, 1, 0) * physicsStep);
        run.frame();
    }
    EXPECT_TRUE(near(platform.position(), {1, 1.5f, 0}, 0.03f));
    // 100 steps of 0.02 carry both by 1 across and 2 up; friction provides the sideways part.
    EXPECT_TRUE(near(walker.position(), {1, 3, 0}, 0.05f));
}

TEST_F(Bodies, AHeldItemRidesAlongAndFliesFromWhereItIsLetGo) {
    RigidBody& walker = addWalker({}).setUseGravity(false);
    RigidBody& item = addBall({5, 5, 5});
    // The item is held inside the walker's capsule, so without this layer the two would push each
    // other apart.
    item.object().setLayer(ghost);
    run.frameTime = 1.0f / 60;
    run.frame(10);
    item.object().setParent(walker.object());
    item.object().setLocalPosition({0, 0, 0.3f});
    item.setKinematic(true);
    walker.setVelocity({2, 0, 0});
    run.wait(1);
    // An exact match: while kinematic, the item follows its parent and picks up no drift from the
    // steps.
    EXPECT_EQ(item.object().localPosition(), Vec3(0, 0, 0.3f));
    EXPECT_TRUE(near(walker.velocity(), {2, 0, 0}));

    const Vec3 released = item.object().position();
    item.object().setParent(nullptr);
    item.setKinematic(false).setUseGravity(false).addForce({0, 0, 10}, ForceMode::VelocityChange);
    run.wait(1);
    // Leaving the parent keeps the world position. One second at speed 10 adds 10 along z and
    // nothing along x, so the walker's speed is not passed on. The tolerance is about one step of
    // travel.
    EXPECT_TRUE(near(item.position(), released + Vec3(0, 0, 10), 0.21f));
}

TEST_F(Bodies, JointsHoldNestedLimbsTogetherWithinTheirLimits) {
    addGround();
    Ref<RigidBody> above;
    std::vector<Ref<Object>> limbs;
    run.build([&](Scene& scene) {
        for (int i = 0; i < 4; ++i) {
            Object& limb = above ? above->object().addChild("Limb", {0, -0.4f, 0}) : scene.add("Limb", {0, 2, 0});
            limb.add<CapsuleCollider>(0.08f, 0.45f, Vec3(0, -0.2f, 0));
            // Has to come before the next line, which moves the reference on to this limb; the
            // joint would otherwise link the limb to itself.
            if (above) limb.add<Joint>().connectedBody = above;
            above = limb.add<RigidBody>();
            limbs.emplace_back(limb);
        }
    });
    // The reference now points at the last limb, so the push swings the chain from its free end.
    above->addForce({6, 0, 2}, ForceMode::Impulse);
    run.wait(6);
    EXPECT_LT(limbs[0]->position().y, 0.5f);
    for (std::size_t i = 1; i < limbs.size(); ++i) {
        // Limbs are children of one another, so a joint that holds shows as an unchanged local
        // position.
        EXPECT_TRUE(near(limbs[i]->localPosition(), {0, -0.4f, 0}, 0.03f));
        EXPECT_LT(angleBetween(limbs[i]->up(), limbs[i - 1]->up()), 65);
    }
}

}  // namespace
}  // namespace tocalune
