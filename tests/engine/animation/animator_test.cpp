/*
 * Samples clips directly, then runs small animation graphs on a figure with an arm and a leg. A
 * graph must be complete before animate is called, because that compiles it, builds the figure and
 * runs a first frame. After that a test changes parameters, triggers or weights, lets frames pass,
 * and reads the joints' local poses or the events that the Listener has collected.
 */
#include "engine/animation/animator.h"

#include "engine/core/behaviour.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

AnimationClip heldAt(float x, const char* joint = "arm") {
    return AnimationClip::still().move(joint, {x, 0, 0});
}

AnimationClip slide(float seconds) {
    return AnimationClip::once(seconds).move("arm", {{0, {}}, {1, {1, 0, 0}}});
}

struct Listener : Behaviour {
    void onAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
    void onInverseKinematics() override { setGoals(); }

    std::vector<std::string> heard;
    // Calling an empty std::function throws, so a test that turns inverse kinematics on must set
    // this before the next frame.
    std::function<void()> setGoals;
};

struct AnimatorTest : testing::Test {
    void animate(const AnimationGraph& graph) {
        run.build([&](Scene& scene) {
            Object& figure = scene.add("Figure");
            arm = figure.addChild("arm", {0, 1, 0});
            leg = figure.addChild("leg");
            animator = figure.add<Animator>(graph.compile());
            listener = figure.add<Listener>();
        });
        run.frame();
    }
    // The arm rests at x 0, so this reads the clips' contribution alone.
    float armX() const { return arm->localPosition().x; }

    TestRun run;
    Ref<Object> arm;
    Ref<Object> leg;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST(AnimationClip, KeysAreMetWithoutOvershootAndLoopsJoinUp) {
    const auto steps = AnimationClip::loop(1).move("a", {{0.2f, {}}, {0.3f, Vec3(1)}, {0.6f, Vec3(1)}});
    // The centre of 0.5 and tolerance of 0.5001 are a range check: x must stay between 0 and 1,
    // apart from rounding.
    for (float time = 0; time <= 1; time += 0.01f) EXPECT_NEAR(steps.poseOf("a", time).offset.x, 0.5f, 0.5001f) << time;
    EXPECT_TRUE(near(steps.poseOf("a", 0.45f).offset, Vec3(1)));
    // Between the last key at 0.6 and the first key of the next pass, at 1.2, the value runs from
    // 1 back to 0, so 0.9 is halfway.
    EXPECT_TRUE(near(steps.poseOf("a", 0.9f).offset, Vec3(0.5f)));
    EXPECT_TRUE(near(steps.poseOf("a", 0).offset, steps.poseOf("a", 1).offset));

    // 0 and 360 are the same orientation, so blending the rotations themselves would show no
    // movement. Blending the angles gives 90 degrees after a quarter of the pass.
    const auto wheel = AnimationClip::loop(1).turn("a", {{0, {}}, {1, {0, 360, 0}}});
    EXPECT_TRUE(near(wheel.poseOf("a", 0.25f).turn * worldForward, worldRight));
}

TEST(AnimationClip, MirrorsWhatWasSaidOfTheLeftOnceAndLater) {
    const auto clip = AnimationClip::loop(1).bob("armL", {1, 2, 0}).mirror(0.5f).turn("armL", {0, 30, 0}).mirror();
    // At 0.75 the right arm shows the left arm's bob from half a pass away, at 0.25, with x
    // negated. The second mirror adds the turn without undoing that shift, and a yaw of 30 becomes
    // -30, which reads as 330.
    const JointPose right = clip.poseOf("armR", 0.75f);
    EXPECT_TRUE(near(right.offset, {-1, 2, 0}));
    EXPECT_TRUE(near(eulerAngles(right.turn), {0, 330, 0}, 0.01f));
}

TEST_F(AnimatorTest, CrossFadesOnABoolFromTheRestPoseAndLeavesOtherChannelsAlone) {
    AnimationGraph graph;
    graph.state("Idle").from({"Reach"}, {whenOff("reach")});
    graph.state("Reach", heldAt(2)).fade(0.5f).fromAny({whenOn("reach")});
    animate(graph);
    // The clip only moves the arm, so this scale must survive both fades.
    arm->setLocalScale(3);

    animator->setBool("reach", true);
    run.frame(15);
    // Fifteen frames are a quarter of a second, half of the fade, so the arm is halfway to 2.
    EXPECT_NEAR(armX(), 1, 0.01f);
    animator->setBool("reach", false);
    run.frame();
    // The way back has to start from the pose reached so far, near 1, and not from the full reach
    // at 2.
    EXPECT_NEAR(armX(), 1, 0.15f) << "an interrupted fade jumped";
    run.wait(0.5f);
    EXPECT_TRUE(near(arm->localPosition(), {0, 1, 0}));
    EXPECT_EQ(arm->localScale(), Vec3(3));
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedOrResetAndEventsComeOncePerPass) {
    AnimationGraph graph;
    graph.state("Idle");
    graph.state("Punch", slide(0.5f).event(0.5f, "hit")).onTrigger("punch").then("Idle");
    graph.state("Busy", slide(0.5f)).uninterrupted().then("Idle");
    graph.state("Drum", AnimationClip::loop(0.5f).event(0, "beat"));
    animate(graph);

    animator->setTrigger("punch");
    // Cancels the trigger before a frame could use it, so no punch follows.
    animator->resetTrigger("punch");
    run.frame();
    EXPECT_EQ(animator->stateName(), "Idle");

    animator->play("Busy");
    // Busy cannot be interrupted, so the trigger is kept until that clip ends. Punch then runs,
    // which accounts for the single "hit", and goes on to Idle.
    animator->setTrigger("punch");
    run.wait(0.4f);
    EXPECT_EQ(animator->stateName(), "Busy");
    run.wait(2);
    EXPECT_EQ(animator->stateName(), "Idle");

    // Asking for the state that is already playing must not restart it. Fifty frames last about
    // 0.83 seconds, so the half-second loop passes its start twice and gives two beats.
    for (int frame = 0; frame < 50; ++frame, run.frame()) animator->play("Drum");
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hit", "beat", "beat"}));
}

TEST_F(AnimatorTest, PlaysFromAGivenTimeAtItsSpeedAndStartsOverWhenShownAgain) {
    AnimationGraph graph;
    graph.state("Closed");
    graph.state("Open", slide(1));
    animate(graph);

    animator->play("Open", 0, 1);
    run.frame();
    EXPECT_FLOAT_EQ(armX(), 1);

    animator->play("Open", 0, 0);
    animator->speed = 2;
    run.frame(15);
    // A quarter of a second at double speed covers half of the one-second slide.
    EXPECT_NEAR(armX(), 0.5f, 0.01f);

    // Showing the figure again returns it to the first state, Closed, where the arm is at rest.
    animator->object().setActive(false).setActive(true);
    run.frame();
    EXPECT_EQ(armX(), 0);
}

TEST_F(AnimatorTest, BlendsByADampedFloatAndMixesLayersByWeight) {
    AnimationGraph graph;
    graph.blend("Lean", "lean", {{-1, heldAt(-4)}, {0, heldAt(0)}, {1, heldAt(2).with(heldAt(8, "leg"))}});
    graph.layer(AnimationGraph::Mix::Replace, 0);
    graph.state("Over", heldAt(10));
    graph.layer(AnimationGraph::Mix::Add, 0);
    graph.state("Extra", heldAt(100));
    animate(graph);

    animator->setFloat("lean", -0.5f);
    run.frame();
    // Halfway between the points at -1 and 0, which hold -4 and 0.
    EXPECT_NEAR(armX(), -2, 0.001f);

    animator->setFloat("lean", 0);
    for (int frame = 0; frame < 6; ++frame, run.frame()) animator->setFloat("lean", 1, 0.1f);
    // Six frames make 0.1 seconds, one whole damping time, so the value has covered 1 - 1/e of the
    // way, about 0.632.
    EXPECT_NEAR(animator->getFloat("lean"), 0.632f, 0.01f);

    // Beyond the last point the blend holds that point's pose, so the arm is at 2 and the leg at
    // 8. Half of the replacing layer moves the arm from 2 to 6, and a quarter of the adding layer
    // puts 25 on top.
    animator->setFloat("lean", 5);
    animator->setLayerWeight(1, 0.5f);
    animator->setLayerWeight(2, 0.25f);
    run.frame();
    EXPECT_NEAR(armX(), 6 + 25, 0.001f);
    EXPECT_NEAR(leg->localPosition().x, 8, 0.001f) << "a layer touched a joint that its clip leaves alone";
}

TEST_F(AnimatorTest, AnAvatarSwapMovesTheOtherFigureAndRestsTheFirst) {
    AnimationGraph graph;
    graph.state("Reach", heldAt(2));
    animate(graph);
    Object& second = animator->object().addChild("Second");
    const Object& secondArm = second.addChild("arm");

    // The second figure has a joint of the same name, so the clip can drive it, while the first
    // arm must go back to rest and not stay at 2.
    animator->setAvatar({second});
    run.frame();
    EXPECT_EQ(armX(), 0);
    EXPECT_EQ(secondArm.localPosition().x, 2);
}

TEST_F(AnimatorTest, MisspeltNamesAreFaults) {
    AnimationGraph graph;
    graph.state("Idle", heldAt(1, "amr")).then("Wlak");
    graph.declare(AnimationGraph::Kind::Float, {"speed"});
    animate(graph);
    animator->play("Rnu");
    animator->setBool("speed", true);
    // The joint "amr", the states "Wlak" and "Rnu", and setting a bool on a parameter declared as
    // a float make the four.
    EXPECT_EQ(run.log.takeFaults().size(), 4U);
}

TEST_F(AnimatorTest, InverseKinematicsReachesWhatItCanAndDoesNotBuildUp) {
    animate({});
    // The arm hangs from height 1 with segments of 0.3 and 0.4, so it can reach 0.7 from the
    // shoulder. The first goal is about 0.51 away and can be met.
    Object& forearm = arm->addChild("forearmR", {0, -0.3f, 0});
    const Object& hand = forearm.addChild("handR", {0, -0.4f, 0});
    const Object& head = animator->object().addChild("head");
    LimbGoal goal{{0.1f, 1, 0.5f}, euler(0, 90, 0), 1, 1};
    animator->usesInverseKinematics = true;
    // The goal is captured by reference, so the changes made to it further down take effect on the
    // next frame.
    listener->setGoals = [&] {
        animator->ik().goal(Limb::RightHand) = goal;
        animator->ik().lookAt(worldRight, 0.5f);
    };

    run.frame(5);
    EXPECT_TRUE(near(hand.position(), goal.position));
    EXPECT_TRUE(near(hand.forward(), worldRight));
    EXPECT_GT(forearm.position().x, 0.1f) << "the elbow bends inward";
    // Half weight towards a target 90 degrees to the right gives 45. After five frames it must
    // still be 45, so each frame has to start from the animated pose and not from the last result.
    EXPECT_NEAR(head.worldEuler().y, 45, 0.1f);

    goal.position = {0, 1, 5};
    run.frame();
    // The target is 5 away, so the arm straightens towards it and the hand stops at 0.7.
    EXPECT_TRUE(near(hand.position(), {0, 1, 0.7f}));

    goal = {};
    run.frame();
    // With an empty goal the arm hangs straight down again, with the hand at 1 - 0.7 = 0.3.
    EXPECT_TRUE(near(hand.position(), {0, 0.3f, 0}));
}

}  // namespace
}  // namespace tocalune
