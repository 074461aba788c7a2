/*
 * Builds the animation graph of a small monkey that sits on the floor, with one looping or
 * single-run clip for each mood. The moods share onTheFloor(), which seats the body, while idle()
 * and angry() also take holdingTheBars() for their arms. Parts given for the same joint add up, so
 * the turns and swings of a mood work as offsets from those poses. The graph sets up no
 * transitions between the moods, so whoever plays it picks the state.
 */
#include "content/animations/baby_monkey_clips.h"

#include "content/animations/monkey_clips.h"
#include "content/models/monkey_figure.h"
#include "game/tasks/baby_monkey_interaction.h"

namespace tocalune {
namespace {

// The hips move by an offset from their standing height, so subtracting hipHeight leaves them at
// seatHeight, 0.1 above the origin.
AnimationClip onTheFloor() {
    constexpr float seatHeight = 0.1f;
    return AnimationClip::still()
        .move("hips", {0, seatHeight - monkey_size::hipHeight, 0})
        .turn("tail1", {50, 0, 0})
        .turn("tail2", {-45, 0, 0})
        .turn("thighL", {-95, -28, 0})
        .turn("shinL", {18, 0, 0})
        .mirror();
}

AnimationClip holdingTheBars() {
    return AnimationClip::still().turn("upperArmL", {-70, -25, 0}).turn("forearmL", {-35, 0, 0}).mirror();
}

AnimationClip idle() {
    return AnimationClip::loop(4)
        .swing("footL", {0, 20, 0}, 3)
        .mirror(0.1f)
        .swing("head", {0, 22, 7})
        .swing("chest", {2, 0, 3}, 2)
        .with(holdingTheBars())
        .with(onTheFloor());
}

/// Holds out one hand and rubs its tummy with the other.
AnimationClip asking() {
    return AnimationClip::loop(1.4f)
        .turn("upperArmR", {-80, 8, 0})
        .swing("upperArmR", {10, 0, 0}, 2)
        .turn("handR", {-15, 0, 0})
        .swing("handR", {25, 0, 0}, 2)
        .turn("upperArmL", {-30, 0, -10})
        .turn("forearmL", {-40, 0, 75})
        .swing("forearmL", {14, 0, 10}, 2)
        .turn("chest", {8, 0, 0})
        .turn("head", {-20, 0, 12})
        .swing("head", {0, 0, 6})
        .scale("eyes", {1.05f, 1.12f, 1})
        .scale("mouth", {0.45f, 1.7f, 1})
        .with(onTheFloor());
}

/// Rattles the bars and drums its heels, with its smile upside down.
AnimationClip angry() {
    // The held pose puts the upper arms at -70 and the swing of 22 rocks them between -92 and -48,
    // so the hands stay in front while they rattle.
    return AnimationClip::loop(0.5f)
        .swing("thighL", {16, 0, 0}, 2)
        .swing("upperArmL", {22, 0, 0}, 2)
        .mirror(0.25f)
        .swing("chest", {9, 0, 0}, 2)
        .swing("head", {0, 20, 0})
        .scale("eyes", {1, 0.5f, 1})
        .turn("mouth", {0, 0, 180})
        .scale("mouth", {0.9f, 2, 1})
        .with(holdingTheBars())
        .with(onTheFloor());
}

// The upper arms end at {-60, 15, 0}, within two degrees of where eating() holds them, so a change
// to that state hardly moves them.
AnimationClip taking() {
    return AnimationClip::once(0.5f)
        .turn("upperArmL", {{0, {-30, 0, 0}}, {0.6f, {-90, 10, 0}}, {1, {-60, 15, 0}}})
        .mirror()
        .turn("chest", {{0, {}}, {0.6f, {18, 0, 0}}, {1, {}}})
        .with(onTheFloor());
}

AnimationClip eating() {
    return AnimationClip::loop(0.45f)
        .turn("upperArmL", {-62, 14, 0})
        .turn("forearmL", {-55, 0, 12})
        .swing("forearmL", {8, 0, 0})
        .swing("footL", {0, 25, 0})
        .mirror()
        .turn("head", {4, 0, 0})
        .swing("head", {-6, 0, 0})
        .scale("mouth", {0.7f, 1.6f, 1})
        .pulse("mouth", {0, 0.9f, 0})
        .with(onTheFloor());
}

// The steady lift of 0.06 equals the size of the bob, so the hips travel between 0 and 0.12 above
// the seated height and don't sink below it.
AnimationClip happy() {
    return AnimationClip::loop(0.9f)
        .turn("upperArmL", {-30, 0, -100})
        .swing("forearmL", {0, 0, 30}, 2)
        .swing("thighL", {14, 0, 0}, 2)
        .mirror()
        .move("hips", {0, 0.06f, 0})
        .bob("hips", {0, 0.06f, 0}, 2)
        .swing("head", {0, 0, 12})
        .scale("mouth", {1.1f, 2.1f, 1})
        .with(onTheFloor());
}

}  // namespace

const AnimationGraphPtr& babyMonkeyGraph() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        graph.state(baby_state::idle, idle());
        graph.state(baby_state::asking, asking());
        graph.state(baby_state::angry, angry());
        graph.state(baby_state::taking, taking());
        graph.state(baby_state::eating, eating());
        graph.state(baby_state::happy, happy());
        // This opens a new layer, and states added afterwards would land there, so the moods have
        // to come first.
        monkey_clips::addSignsOfLife(graph);
        return graph.compile();
    }();
    return shared;
}

}  // namespace tocalune
