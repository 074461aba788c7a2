/*
 * Describes how the zoo's animals move and joins the movements into two graphs. Key times are
 * shares of a clip's length, and joints ending in L are written once and then mirrored to the
 * right side. Blinking and twitching have layers of their own, so they carry on whatever the body
 * does. Each graph is compiled on first use and then shared by every animal that asks for it.
 */
#include "content/animations/animal_clips.h"

namespace tocalune::animal_clips {
namespace {

// The eyes are flattened to a tenth of their height at 0.93 and open again by 0.96. In 3.7 s that
// is a blink from about 3.33 s to 3.55 s.
AnimationClip blinking() {
    constexpr Vec3 open{1};
    return AnimationClip::loop(3.7f).scale("eyes", {{0.9f, open}, {0.93f, {1, 0.1f, 1}}, {0.96f, open}});
}

// The swings make whole cycles, so the loop closes without a jump.
AnimationClip lookAround() {
    return AnimationClip::loop(6)
        .swing("neck", {2, 10, 0})
        .swing("head", {4, 22, 5}, 1, 0.1f)
        .bob("body", {0, 0.012f, 0}, 3);
}

AnimationClip walk() {
    const AnimationClip::Keys lift{{0.3f, {}}, {0.5f, {42, 0, 0}}, {0.75f, {}}};
    // Runs across the loop's end: the shin starts to bend at 0.85, peaks at 0.05 and is straight
    // at 0.3. The lift takes 0.45 of the loop, as in the front leg.
    const AnimationClip::Keys lateLift{{0.05f, {42, 0, 0}}, {0.3f, {}}, {0.85f, {}}};
    return AnimationClip::loop(1.5f)
        .swing("frontLegL", {18, 0, 0})
        .turn("frontShinL", lift)
        .swing("hindLegL", {18, 0, 0}, 1, 0.45f)
        .turn("hindShinL", lateLift)
        .mirror(0.5f)
        .bob("body", {0, 0.025f, 0}, 2)
        .swing("neck", {4, 0, 0}, 2)
        .swing("head", {-4, 0, 0}, 2);
}

// The plain turns hold the bowed pose and the swings play on top of it. The head's -35 takes back
// part of the neck's 78, or the face would tuck under.
AnimationClip graze() {
    return AnimationClip::loop(2)
        .turn("body", {7, 0, 0})
        .turn("neck", {78, 0, 0})
        .turn("head", {-35, 0, 0})
        .turn("frontLegL", {-12, 0, -6})
        .turn("hindLegL", {-7, 0, 0})
        .mirror()
        .swing("head", {5, 0, 3}, 4)
        .swing("neck", {2, 5, 0});
}

AnimationClip twitches() {
    return AnimationClip::loop(2.9f)
        .turn("earL", {{0.5f, {}}, {0.56f, {0, 0, 28}}, {0.64f, {}}})
        .mirror(0.3f)
        .swing("tail", {0, 0, 24}, 2);
}

// Left without a mirror on purpose of the pose: one leg folds and the other stays straight.
AnimationClip standOnOneLeg() {
    return AnimationClip::once(7)
        .turn("legL", {55, 0, 0})
        .turn("shinL", {-140, 0, 0})
        .swing("neck", {4, 12, 0}, 1)
        .swing("head", {0, 35, 6}, 2)
        .bob("body", {0, 0.008f, 0}, 3);
}

AnimationClip dabble() {
    return AnimationClip::once(4)
        .turn("body", {28, 0, 0})
        .turn("legL", {-28, 0, 0})
        .mirror()
        .turn("neck", {105, 0, 0})
        .turn("head", {-40, 0, 0})
        .swing("neck", {0, 0, 12}, 4);
}

AnimationClip flap() {
    return AnimationClip::once(1.6f)
        .turn("wingL", {0, 55, -45})
        .swing("wingL", {0, 0, 35}, 4)
        .mirror()
        .turn("neck", {-12, 0, 0})
        .bob("body", {0, 0.03f, 0}, 4);
}

}  // namespace

AnimationGraphPtr fourLegged() {
    // No transition joins Idle, Walk and Graze here, so whoever plays the graph must move between
    // them by name. The layers loop over 6, 3.7 and 2.9 s in the idle state and so do not fall
    // into a visible pattern.
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        graph.state("Idle", lookAround()).fade(1);
        graph.state("Walk", walk()).fade(0.5f);
        graph.state("Graze", graze()).fade(1.2f);
        graph.layer();
        graph.state("Blink", blinking());
        graph.layer();
        graph.state("Twitch", twitches());
        return graph.compile();
    }();
    return shared;
}

AnimationGraphPtr flamingo() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        // The three states form a ring that needs no parameter: each plays once and hands over to
        // the next.
        graph.state("Stand", standOnOneLeg()).fade(0.7f).then("Dabble");
        graph.state("Dabble", dabble()).fade(0.9f).then("Flap");
        graph.state("Flap", flap()).fade(0.6f).then("Stand");
        graph.layer();
        graph.state("Blink", blinking());
        return graph.compile();
    }();
    return shared;
}

}  // namespace tocalune::animal_clips
