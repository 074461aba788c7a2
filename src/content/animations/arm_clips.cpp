/*
 * Describes the movements of the monkey's arms and joins them into two graphs, one for the
 * shoulders and the left hand, one for the right arm and its grip. A movement is a list of
 * moments, each with a wrist offset, a bend and a hand shape, which armMoving spreads over the
 * joints of one side. Clips begin and end in the poses of the states around them, so a changed
 * pose usually needs its neighbours changed too. The graphs are driven by parameters such as
 * "Holding" and "Eat", and some clips send events back at set moments.
 */
#include "content/animations/arm_clips.h"

#include "content/models/monkey_arms.h"
#include "game/player/attack_event_receiver.h"

namespace tocalune::arm_clips {
namespace {

using Clip = AnimationClip;

/// How a hand is turned and how far it is closed, 0..1.
struct Hand {
    // In degrees, and written the same for either hand; the side adapts it when the clip is built.
    Vec3 turn;
    float curl = 0;
    // May go below 0: the spread hand's -0.15 bends the thumb back by 7.5 degrees instead of
    // closing it.
    float thumb = 0;
};

constexpr Hand relaxed{{-48, -6, -4}, 0.2f, 0};
constexpr Hand spread{{-55, -5, 0}, 0.02f, -0.15f};
constexpr Hand grasping{{-45, -8, -25}, 0.42f, 0.1f};
constexpr Hand fist{{-28, 0, -10}, 1, 0.9f};
constexpr Hand cup{{-4, -8, -168}, 0.55f, 0.3f};
constexpr Hand handleGrip{{0, 0, -90}, 0.8f, 0.75f};

/// One moment of an arm's movement: where the wrist is from its rest, and how it is bent.
struct Moment {
    // A share of the clip's length, not seconds: 0.45 in a clip of 0.6 s comes at 0.27 s.
    float time;
    Vec3 offset;
    Vec3 wrist;
    Hand hand = relaxed;
};

// Where a hand carries things. The holding states rest here, and the clips that start from a full
// hand begin here.
constexpr Vec3 raised{-0.005f, 0.075f, -0.02f};
// The aiming pose. The recoil must start and end on it to blend with the state it returns to.
constexpr Vec3 levelled{-0.025f, 0.06f, -0.04f};

// Takes one quantity out of the moments and keeps their times, so that every joint of a movement
// has its keys at the same instants.
template <class Value>
Clip::Keys keysOf(const std::vector<Moment>& moments, Value value) {
    Clip::Keys keys;
    for (const Moment& moment : moments) keys.push_back({moment.time, value(moment)});
    return keys;
}

Clip handMoving(Clip clip, ArmSide side, const std::vector<Moment>& moments) {
    // Scales the angles of a closed hand by the curl or thumb amount. With a curl of 0.2 the first
    // knuckle's 80 degrees become 16 and its fingertip's 100 become 20.
    const auto bend = [&](float Hand::*amount, Vec3 whenClosed) {
        return keysOf(moments, [&](const Moment& at) { return side.turn(whenClosed * at.hand.*amount); });
    };
    clip.turn(side.joint("hand"), keysOf(moments, [&](const Moment& at) { return side.turn(at.hand.turn); }));
    for (int finger = 0; finger < fingerCount; ++finger) {
        // Each finger closes 4 degrees further than the one before, so the fist is not flat.
        clip.turn(side.joint("knuckle", finger), bend(&Hand::curl, {80 + 4.0f * static_cast<float>(finger), 0, 0}));
        clip.turn(side.joint("fingertip", finger), bend(&Hand::curl, {100, 0, 0}));
    }
    clip.turn(side.joint("thumb"), bend(&Hand::thumb, {50, 10, 0}));
    return clip.turn(side.joint("thumbtip"), bend(&Hand::thumb, {55, 0, 0}));
}

// Moves the arm, bends the wrist and then shapes the hand, all from the same moments.
Clip armMoving(Clip clip, ArmSide side, const std::vector<Moment>& moments) {
    clip.move(side.joint("arm"), keysOf(moments, [&](const Moment& at) { return side.offset(at.offset); }));
    clip.turn(side.joint("wrist"), keysOf(moments, [&](const Moment& at) { return side.turn(at.wrist); }));
    return handMoving(std::move(clip), side, moments);
}

Clip armHeld(ArmSide side, Vec3 offset, Hand hand) {
    return armMoving(Clip::still(), side, {{0, offset, {}, hand}});
}

// Leaves the arm and the wrist without keys. The grips rely on this: they close the fingers while
// another layer moves the arm.
Clip handHeld(Hand hand) {
    return handMoving(Clip::still(), rightArm, {{.hand = hand}});
}

/// A ripple through the fingers.
Clip& waggle(Clip& clip, ArmSide side, float degrees, float cycles) {
    for (int finger = 0; finger < fingerCount; ++finger) {
        // Each finger runs 0.14 of a cycle behind its neighbour, which turns a common swing into a
        // ripple.
        clip.swing(side.joint("knuckle", finger), {degrees, 0, 0}, cycles, 0.14f * static_cast<float>(finger));
    }
    return clip;
}

Clip idleHand(ArmSide side) {
    // The single default moment is a relaxed hand at rest. The two hands loop over 3.1 and 3.7 s,
    // so they do not move in step.
    Clip clip = armMoving(Clip::loop(side.sign > 0 ? 3.1f : 3.7f), side, {{}});
    return waggle(clip, side, 7, 1);
}

// Both arms

Clip breathing() {
    // The right shoulder follows a tenth of the loop behind the left.
    return Clip::loop(3).bob("shoulderL", {0, 0.005f, 0}).swing("shoulderL", {1.2f, 0, 0}, 1, 0.3f).mirror(0.1f);
}

/// The right arm swings less, since it carries things.
Clip walking() {
    return Clip::loop(0.72f)
        .bob("shoulderL", {0.012f, 0.022f, 0.05f})
        .swing("shoulderL", {-9, 0, 5}, 1, -0.1f)
        .bob("shoulderR", {-0.008f, 0.012f, 0.028f}, 1, 0.5f)
        .swing("shoulderR", {-3, 0, -2}, 1, 0.4f);
}

Clip climbing() {
    // The hand pulls down from 0.36 to 0.1 during the first 0.6 of the loop, then lifts back and
    // reaches up again. With the other hand half a loop away, the pulls overlap by 0.1 at each
    // change, so one hand is always pulling.
    return Clip::loop(0.7f)
        .move("shoulderL", {{0, {0.06f, 0.36f, 0}}, {0.6f, {0.05f, 0.1f, -0.02f}}, {0.8f, {0.02f, 0.22f, -0.08f}}})
        .turn("shoulderL", {{0, {-42, 0, 0}}, {0.6f, {-22, 0, 0}}, {0.8f, {-50, 0, 0}}})
        .mirror(0.5f);
}

// The left hand

Clip scoop() {
    // Opens on the way down, closes on the thing and ends cupped, the hand shape of "Holding", so
    // the fingers do not open as that state takes over.
    return armMoving(Clip::once(0.55f), leftArm,
                     {{0},
                      {0.45f, {-0.06f, -0.06f, 0.22f}, {45, 0, 0}, spread},
                      {0.7f, {-0.04f, -0.16f, 0.1f}, {50, 0, 0}, fist},
                      {1, {0, -0.12f, 0}, {}, cup}});
}

// Starts in the pose of "Holding" and ends relaxed at rest, where "Free" goes on.
Clip fling() {
    return armMoving(Clip::once(0.45f), leftArm,
                     {{0, raised, {}, cup},
                      {0.3f, {-0.1f, 0.2f, 0.22f}, {-10, 0, 0}, spread},
                      {0.6f, {-0.1f, 0.05f, 0.2f}, {45, 0, 0}, spread},
                      {1}});
}

Clip taunt() {
    constexpr Vec3 beforeTheNose{-0.06f, 0.13f, 0.02f};
    // One moment holds the hand in place; the fingers and the wrist do the moving on top of it.
    Clip clip = armMoving(Clip::once(0.8f), leftArm, {{0, beforeTheNose, {-38, 0, 0}, spread}});
    return waggle(clip, leftArm, 26, 3).swing("wristL", {0, 0, 18}, 2);
}

// The right hand

Clip bite() {
    return armMoving(Clip::once(0.3f), rightArm, {{0, raised}, {0.85f, {-0.18f, 0.08f, -0.26f}, {-22, -40, 0}}})
        .event(0.8f, biteEvent);
}

Clip poke() {
    // Ends with the arm stretched out. "Press" has no state after it, so the arm stays there until
    // "Eat" goes off.
    return armMoving(Clip::once(0.2f), rightArm, {{0}, {1, {-0.15f, 0.13f, 0.2f}, {}, spread}});
}

/// Lets go halfway through.
Clip hurl() {
    return armMoving(Clip::once(0.6f), rightArm,
                     {{0, raised},
                      {0.28f, {0.07f, 0.24f, -0.1f}, {-55, 10, 0}},
                      {0.5f, {-0.13f, 0.17f, 0.17f}, {5, -5, 0}, spread},
                      {0.7f, {-0.18f, -0.03f, 0.17f}, {60, -15, 0}, spread},
                      {1}})
        .event(0.35f, swishEvent);
}

// The events sit at fixed shares, so the moments passed in must bring the blow home at 0.45, about
// 0.2 s after the start. Both callers have a key there; move the key and the event together.
Clip strike(const std::vector<Moment>& moments) {
    return armMoving(Clip::once(0.45f), rightArm, moments)
        .event(0.25f, swishEvent)
        .event(0.45f, AttackEventReceiver::hitEvent);
}

/// The forearm rises and the fist swells as it lands, so that it shows beyond the arm.
Clip jab() {
    return strike({{0, raised, {}, fist},
                   {0.2f, {0.02f, 0.09f, -0.08f}, {-15, 0, -20}, fist},
                   {0.45f, {-0.14f, 0.16f, 0.14f}, {-12, -25, 0}, fist},
                   {0.65f, {-0.13f, 0.15f, 0.12f}, {-12, -25, 0}, fist},
                   {1, {}, {}, fist}})
        .turn("armR", {{0.2f, {}}, {0.45f, {-8, -12, 0}}, {1, {}}})
        .scale("wristR", {{0.2f, Vec3(1)}, {0.45f, Vec3(1.4f)}, {0.9f, Vec3(1)}});
}

Clip swipe() {
    // Ends raised, not at rest, because "Hold" follows. The hand is left relaxed here; the grip
    // layer closes it around the handle.
    return strike({{0, raised},
                   {0.2f, {0.06f, 0.14f, 0}, {-15, 10, -30}},
                   {0.45f, {-0.1f, 0.17f, 0.1f}, {25, -10, 30}},
                   {0.7f, {-0.26f, 0.12f, 0.08f}, {35, -20, 70}},
                   {1, raised}});
}

// Jerks back by 0.05 within 0.05 s and takes the rest of the clip to settle.
Clip recoil() {
    return armMoving(Clip::once(0.2f), rightArm,
                     {{0, levelled}, {0.25f, levelled + Vec3{0, 0.008f, -0.05f}, {-9, 0, 0}}, {1, levelled}});
}

AnimationGraphPtr buildMotionGraph() {
    AnimationGraph graph;
    // Breathing at a forward velocity of 0 passes into walking at 1. Above 0.5 the strafe velocity
    // switches to climbing, and below it back again.
    graph.blend("Move", "ForwardVelocity", {{0, breathing()}, {1, walking()}})
        .from({"Climb"}, {whenBelow("StrafeVelocity", 0.5f)})
        .fade(0.3f);
    graph.state("Climb", climbing()).from({"Move"}, {whenAbove("StrafeVelocity", 0.5f)});

    // The left hand gets its own layer, so it can scoop or throw while the shoulders walk or
    // climb.
    graph.layer();
    graph.state("Free", idleHand(leftArm)).from({"Holding"}, {whenOff("Holding")});
    graph.state("Pickup", scoop()).onTrigger("Pickup").then("Free");
    graph.state("Throw", fling()).onTrigger("Throw").fade(0.05f).then("Free");
    graph.state("Taunt", taunt()).onTrigger("Taunt").then("Free");
    // Can also be entered from "Free", in case the flag goes on after the scoop has ended. A flag
    // still on after a throw leads back here in the same way.
    graph.state("Holding", armHeld(leftArm, raised, cup)).from({"Free", "Pickup"}, {whenOn("Holding")});
    return graph.compile();
}

void addActions(AnimationGraph& graph) {
    // The reference is kept because the ways back to "Idle" name states that are declared further
    // down.
    auto& idle = graph.state("Idle", idleHand(rightArm)).fade(0.25f);
    graph.state("Throw", hurl()).onTrigger("Throw").fade(0.06f).then("Idle");
    // "Hit" answers to the same trigger without asking what the hand holds. This state asks for
    // more and stands first; keep that order.
    graph.state("Swipe", swipe()).fromAny({whenFired("Hit"), whenOn(wielded)}).fade(0.05f).then("Hold");
    graph.state("Hit", jab()).onTrigger("Hit").fade(0.05f).then("Idle");
    // With something in the hand "Eat" means a bite, and "Press" below covers the empty hand. Its
    // own condition does not ask for an empty hand, so this line comes before it.
    graph.state("Eat", bite()).from({"Idle", "Hold"}, {whenOn("Eat"), whenOn(carrying)}).fade(0.05f).then("Inedible");
    // A bite at something that is not food leaves "Eat" on; the hand must not stay at the mouth.
    graph.state("Inedible", armHeld(rightArm, raised, grasping));
    // So does a bite begun just before the hand is emptied: the arm rests until "Eat" goes off.
    graph.state("Spent", idleHand(rightArm)).from({"Eat", "Inedible"}, {whenOff(carrying)}).fade(0.25f);
    graph.state("Press", poke()).from({"Idle", "Hold"}, {whenOn("Eat")}).fade(0.05f);
    graph.state("ShootAKM", armHeld(rightArm, levelled, handleGrip)).from({"Idle", "Hold"}, {whenOn(aimed)});
    // No transition leads here, so a shot has to be started by name. Afterwards the arm returns to
    // the aiming pose.
    graph.state("Shoot", recoil()).fade(0.02f).then("ShootAKM");
    // The arm follows what the hand carries, not "Grab", which the hand may leave on once it is empty.
    graph.state("Hold", armHeld(rightArm, raised, grasping)).from({"Idle", "Spent"}, {whenOn(carrying)});
    // The way back from a bite or a press is through "Eat" going off. If the hand still carries
    // something then, "Idle" passes straight on to "Hold".
    idle.from({"Eat", "Inedible", "Press", "Spent"}, {whenOff("Eat")})
        .from({"Hold"}, {whenOff(carrying)})
        .from({"ShootAKM"}, {whenOff(aimed)});
}

/// Closes the hand around what it holds, whatever the arm does meanwhile.
void addGrips(AnimationGraph& graph) {
    graph.layer();
    // Has no clip, so an empty hand takes the finger positions of the arm's own layer.
    graph.state("Empty").fromAny({whenOff(carrying)}).fade(0.1f);
    for (const auto& [grip, hand] :
         {std::pair{cupped, cup}, {wielded, handleGrip}, {aimed, handleGrip}, {clenched, fist}}) {
        // Entered from any state as soon as its flag is on, so changing from one held thing to
        // another needs no stop at "Empty".
        graph.state(grip, handHeld(hand)).fromAny({whenOn(grip)}).fade(0.08f);
    }
}

AnimationGraphPtr buildActionGraph() {
    AnimationGraph graph;
    // Declared by hand because no transition in this graph reads them.
    graph.declare(AnimationGraph::Kind::Float, {"ForwardVelocity"});
    graph.declare(AnimationGraph::Kind::Bool, {"Grab"});
    addActions(graph);
    addGrips(graph);
    return graph.compile();
}

}  // namespace

AnimationGraphPtr motionGraph() {
    // Built on the first call and shared afterwards, so callers must treat the graph as common
    // property.
    static const AnimationGraphPtr graph = buildMotionGraph();
    return graph;
}

AnimationGraphPtr actionGraph() {
    static const AnimationGraphPtr graph = buildActionGraph();
    return graph;
}

}  // namespace tocalune::arm_clips
