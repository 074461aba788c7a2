/*
 * Checks which touches the physics engine reports, and to whom. The tests build a small scene, let
 * frames pass, and compare the lines that TouchRecorder components gathered in `heard` with an
 * exact list, so an extra, repeated or misplaced report fails as surely as a lost one. The first
 * two tests watch a trigger zone, the others solid contacts with the ground.
 */
#include "physics_fixture.h"

namespace tocalune {
namespace {

using Lines = TouchRecorder::Lines;

struct Touching : PhysicsFixture {
    static TouchRecorder& addZone() {
        Object& zone = addBox("Zone", {}, Vec3(2));
        zone.get<Collider>()->setTrigger(true);
        return zone.add<TouchRecorder>();
    }
};

TEST_F(Touching, ATriggerNeedsABodyAndALayerThatMeetsIt) {
    TouchRecorder& zone = addZone();
    // Neither of these two may appear in the zone's list, though both stand inside it: the post
    // has no body, and the ball has one but sits on the ghost layer.
    addBox("Post", {});
    addBall({}).setKinematic(true).object().setLayer(ghost);
    Object& visitor = createObject("Visitor", {5, 0, 0});
    visitor.add<RigidBody>().setKinematic(true);
    // The collider hangs on a child while the body and the recorder sit on the parent. The zone
    // therefore hears the name of the collider's object, "Hat", and the parent hears about touches
    // of its child.
    visitor.addChild("Hat").add<CapsuleCollider>();
    const auto& heardByBody = visitor.add<TouchRecorder>();
    // The stops at 1.4 and 1.6 lie on either side of the distance at which the shapes part. Moving
    // on from 1.4 to 0 stays inside and must not add a second entry.
    for (const float x : {5.0f, 1.4f, 0.0f, 1.6f}) {
        visitor.setPosition({x, 0, 0});
        run.frame(2);
    }
    EXPECT_EQ(zone.heard, (Lines{"enter Hat", "exit Hat"}));
    EXPECT_EQ(heardByBody.heard, (Lines{"enter Zone", "exit Zone"}));
}

TEST_F(Touching, SwitchingAColliderOffReportsNoExitAndChangingItsBodyNoEntry) {
    TouchRecorder& zone = addZone();
    RigidBody& ball = addBall({}).setUseGravity(false);
    run.frame(2);
    ball.setKinematic(true);
    run.frame(2);
    ball.object().get<Collider>()->setEnabled(false);
    run.frame(2);
    // The list still holds the first entry alone: neither the change to kinematic nor the loss of
    // the collider added a line.
    EXPECT_EQ(zone.heard, Lines{"enter Ball"});
    ball.object().get<Collider>()->setEnabled(true);
    run.frame(2);
    ball.setDetectCollisions(false);
    run.frame(2);
    // The second entry comes from switching the collider on again. Ending the detection of
    // collisions is as silent as switching the collider off.
    EXPECT_EQ(zone.heard, (Lines{"enter Ball", "enter Ball"}));
}

TEST_F(Touching, AContactIsReportedOnceToBothSides) {
    const auto& ground = addGround().add<TouchRecorder>();
    const auto& ball = addBall({3, 1.5f, 0}).object().add<TouchRecorder>();
    // A kinematic body against the static ground gives no hit, and neither does the ball on the
    // ghost layer below, so the ground hears one name.
    addBox("Kinematic", {9, 0, 0}).add<RigidBody>().setKinematic(true);
    addBall({-3, 1, 0}).object().setLayer(ghost);
    run.wait(4);
    EXPECT_EQ(ground.heard, Lines{"hit Ball"});
    EXPECT_EQ(ball.heard, Lines{"hit Ground"});
    EXPECT_TRUE(near(ball.point, {3, 0, 0}, 0.1f));
    EXPECT_TRUE(near(ball.normal, worldUp, 0.01f));
    // Both sides get the same contact with opposite normals, each pointing towards the side that
    // receives it.
    EXPECT_TRUE(near(ground.normal, -worldUp, 0.01f));
    // The ball falls, yet its value points up: it is the other side's velocity minus its own. A
    // speed of 5 belongs to a fall of about 25 / (2 * 9.81) = 1.27.
    EXPECT_TRUE(near(ball.relativeVelocity, {0, 5, 0}, 0.4f));
}

TEST_F(Touching, AContactNamesThePartOfABodyThatWasHit) {
    const auto& ground = addGround().add<TouchRecorder>();
    Object& hammer = createObject("Hammer", {0, 2, 0});
    hammer.addChild("Handle").add<SphereCollider>(0.2f);
    hammer.addChild("Head", {0, -1, 0}).add<SphereCollider>(0.2f);
    // Without rotation the hammer stays upright, so the head, 1 below the handle, lands first and
    // holds the handle off the ground until it is destroyed.
    hammer.add<RigidBody>().freeze(Freeze::Rotation);
    run.wait(1);
    hammer.child("Head")->destroy();
    run.wait(1);
    EXPECT_EQ(ground.heard, (Lines{"hit Head", "hit Handle"}));
}

TEST_F(Touching, CallbacksMayChangeAnything) {
    Object& ground = addGround();
    const std::function<void(RigidBody&)> reactions[] = {
        [](RigidBody& body) { body.object().destroy(); },
        [](RigidBody& body) { body.object().setActive(false); },
        [](RigidBody& body) { body.destroyComponent(); },
        [](RigidBody& body) { body.setKinematic(true).object().setLocalScale(0); },
        [&](RigidBody& body) { body.object().setParent(ground); },
        [](RigidBody& body) { body.object().get<Collider>()->setEnabled(false); }};
    const auto& heardByGround = ground.add<TouchRecorder>();
    float x = 0;
    for (const auto& react : reactions) {
        // The balls stand 2 apart, at x = 2 to 12, so that they meet the ground and not one
        // another.
        RigidBody& ball = addBall({x += 2, 0.5f, 0});
        // The closure holds references to the array element and the body, not to loop variables
        // that end with the turn, so it still works when the contact comes during the wait below.
        ball.object().add<TouchRecorder>().reaction = [&] { react(ball); };
    }
    run.wait(1);
    // One line for each of the six balls, even where the ball's own reaction destroyed it or
    // switched it off during the contact.
    EXPECT_EQ(heardByGround.heard.size(), std::size(reactions));
}

}  // namespace
}  // namespace tocalune
