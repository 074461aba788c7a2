/*
 * Builds the rider's animation graph once and hands the same one to each caller. Small builders
 * above return clips, and compileRider places them on layers: riding and stunts at the bottom, an
 * additive lean over them, then two Replace layers for paddling backward and putting a foot down.
 * A state or blend belongs to the layer opened last, so the order of calls decides the layer
 * numbers that callers rely on.
 */
#include "content/animations/rider_clips.h"

#include "content/animations/monkey_clips.h"

namespace tocalune {

namespace {

constexpr Vec3 grin{1.05f, 2, 1};
constexpr Vec3 noChange{1};

/// Bent forward by that many degrees, and still looking ahead.
AnimationClip riding(float bend, Vec3 hips) {
    // The head turns back by as much as the chest bends, so the gaze stays level at any bend: 32
    // forward and -32 back leave 0.
    return AnimationClip::loop(1.4f)
        .move("hips", hips)
        .turn("chest", {bend, 0, 0})
        .turn("head", {-bend, 0, 0})
        .turn("tail1", {25, 0, 0})
        .swing("chest", {1.5f, 0, 0});
}

/// A stunt: from the riding pose into another and back.
AnimationClip stunt(float seconds, Vec3 hips, Vec3 chest, Vec3 head) {
    // Times are shares of the clip. The peak is held from 0.25 to 0.7, which in the 0.8 second hop
    // is from 0.2 to 0.56 seconds.
    const auto thereAndBack = [](Vec3 rest, Vec3 peak) {
        return AnimationClip::Keys{{0, rest}, {0.25f, peak}, {0.7f, peak}, {1, rest}};
    };
    // The resting values stay close to those of riding(), whose middle pose bends 18 degrees and
    // has the same tail, so that a stunt enters and leaves "Ride" without a visible jump.
    const Vec3 bend{22, 0, 0};
    return AnimationClip::once(seconds)
        .move("hips", thereAndBack({}, hips))
        .turn("chest", thereAndBack(bend, chest))
        .turn("head", thereAndBack(-bend, head))
        .turn("tail1", thereAndBack({25, 0, 0}, {60, 0, 0}))
        .scale("mouth", thereAndBack(noChange, grin));
}

// These are offsets for an additive layer. Each one is multiplied by the side, so the poses for -1
// and 1 are opposites and cancel halfway, where the rider sits straight.
AnimationClip leaning(float side) {
    return AnimationClip::still()
        .move("hips", {-0.03f * side, 0, 0})
        .turn("chest", {0, 8 * side, -10 * side})
        .turn("head", {0, 14 * side, 16 * side})
        .turn("tail1", {0, 30 * side, 0});
}

/// Astride the frame, looking over a shoulder and pushing off with both feet.
AnimationClip paddlingBackward() {
    // The right leg runs half a loop behind the left. Hips, chest and head come after the
    // mirroring because they belong to the whole body; chest and head together look 15 + 95 = 110
    // degrees round.
    return AnimationClip::loop(0.8f)
        .turn("thighL", {-8, 0, -14})
        .swing("thighL", {-22, 0, 0})
        .turn("shinL", {{0, {}}, {0.25f, {}}, {0.5f, {50, 0, 0}}, {0.75f, {15, 0, 0}}})
        .mirror(0.5f)
        .move("hips", {0, -0.15f, 0.14f})
        .turn("chest", {8, 15, 0})
        .turn("head", {0, 95, 0});
}

/// The layer's weight never passes 5/9, so the pose goes further than it is meant to be seen.
AnimationClip footDown() {
    // At 5/9 the hips sink by about 0.17 of the 0.31 given here. The foot turns against the thigh,
    // which keeps the sole nearly flat.
    return AnimationClip::still()
        .move("hips", {0.12f, -0.31f, 0.26f})
        .turn("chest", {-4, 0, 10})
        .turn("thighR", {-8, 0, 28})
        .turn("footR", {8, 0, -28});
}

AnimationGraphPtr compileRider() {
    AnimationGraph graph;
    graph.blend("Ride", "moveAlong",
                {{-1, riding(4, {0, 0, -0.02f})}, {0, riding(18, {})}, {1, riding(32, {0, 0.015f, 0.02f})}});
    const std::pair<const char*, AnimationClip> stunts[] = {
        {"bunnyHop", stunt(0.8f, {0, 0.07f, 0.08f}, {5, 0, 0}, {-22, 0, 0})},
        {"manual", stunt(1.4f, {0, 0, -0.04f}, {-4, 0, 0}, {-20, 0, 0})},
        {"backflip360", stunt(2, {0, -0.02f, 0}, {52, 0, 0}, {-15, 0, 0})},
        {"rightflip180", stunt(1.2f, {0, 0.06f, 0.07f}, {15, 30, 0}, {-10, 45, 0})}};
    // Each stunt's state shares its trigger's name, so renaming one here also changes what game
    // code must fire.
    for (const auto& [trigger, clip] : stunts) graph.state(trigger, clip).onTrigger(trigger).then("Ride");
    graph.declare(AnimationGraph::Kind::Float, {"reverseSpeed"});

    graph.layer(AnimationGraph::Mix::Add);
    graph.blend("Lean", "lean", {{-1, leaning(-1)}, {1, leaning(1)}});
    graph.layer(AnimationGraph::Mix::Replace, 0);
    graph.state("Reverse", paddlingBackward());
    graph.layer(AnimationGraph::Mix::Replace, 0);
    graph.state("FootDown", footDown());
    monkey_clips::addSignsOfLife(graph);
    return graph.compile();
}

}  // namespace

const AnimationGraphPtr& riderGraph() {
    static const AnimationGraphPtr shared = compileRider();
    return shared;
}

}  // namespace tocalune
