/*
 * Builds the elephant's graph from clips that pose the trunk joint by joint and then add ears, jaw
 * and body. Three layers run at once: the moods, then blinking with the tail, then a foot shuffle
 * weighted by how fast the animal turns. The upper two add to the one below, so they carry on
 * through a change of mood.
 */
#include "content/animations/elephant_clips.h"

#include <array>

#include "content/models/elephant.h"

namespace tocalune {
namespace {

/// Degrees of pitch at each joint of the trunk; negative curls it forward.
using TrunkPose = std::array<float, trunkSegments>;

constexpr TrunkPose hanging{-52, 32, 14, -12, -38, -42};
constexpr TrunkPose offered{-66, 18, -4, -26, -32, -24};
constexpr TrunkPose trumpeting{-66, 0, -24, -34, -30, 4};

/// Holds the trunk in that pose while a wave of `sway` runs down it.
AnimationClip& poseTrunk(AnimationClip& clip, const TrunkPose& pose, Vec3 sway, float cycles) {
    constexpr float lag = 0.08f;  // of a cycle, from one joint to the next
    for (int i = 0; i < trunkSegments; ++i) {
        const std::string joint = "trunk" + std::to_string(i + 1);
        // Joint names count from 1. The phase drops by 0.08 of a cycle at each joint, so trunk1
        // gets 1, trunk2 0.92 and trunk3 0.84, and each repeats the movement of the one before a
        // little later.
        clip.turn(joint, {pose[i], 0, 0}).swing(joint, sway, cycles, 1 - lag * i);
    }
    return clip;
}

AnimationClip idle() {
    // This needs a named variable, because poseTrunk() changes the clip through a reference and
    // returns that same reference for the chain.
    AnimationClip clip = AnimationClip::loop(5);
    return poseTrunk(clip, hanging, {3, 0, 6}, 1)
        .swing("earL", {0, 16, 3}, 2)
        .mirror()
        .swing("head", {2, 0, 3})
        .turn("jaw", {8, 0, 0})
        .bob("body", {0, 0.012f, 0}, 2);
}

// The jaw rests at 18 and swings by 14, so it moves between 4 and 32 and stays slightly open
// between the eight swings.
AnimationClip talking() {
    AnimationClip clip = AnimationClip::once(2.4f);
    return poseTrunk(clip, offered, {5, 0, 5}, 2)
        .swing("earL", {0, 14, 5}, 3)
        .mirror()
        .swing("head", {5, 0, 3}, 3)
        .turn("jaw", {18, 0, 0})
        .swing("jaw", {14, 0, 0}, 8);
}

AnimationClip happy() {
    const auto rearing = [](Vec3 peak) {
        // One set of times keeps legs, body and lift together. With a peak of -28 the forelegs
        // reach -28, sink back to -16.8 and reach -28 again before they come down.
        return AnimationClip::Keys{{0, {}}, {0.2f, peak}, {0.45f, peak * 0.6f}, {0.65f, peak}, {0.95f, {}}};
    };
    AnimationClip clip = AnimationClip::once(2.2f);
    return poseTrunk(clip, trumpeting, {2, 0, 5}, 3)
        .swing("earL", {0, 30, 10}, 5)
        .turn("foreLegL", rearing({-28, 0, 0}))
        .swing("foreLegL", {12, 0, 0}, 3)
        .mirror()
        .turn("body", rearing({-9, 0, 0}))
        .move("body", rearing({0, 0.1f, -0.15f}))
        .swing("head", {0, 0, 8}, 2)
        .turn("jaw", {32, 0, 0})
        .event(0.17f, "Trumpet");
}

// A foreleg is off the ground during the first half of the loop only, and the mirrored one follows
// half a loop later, so the two take turns.
AnimationClip shuffle() {
    return AnimationClip::loop(0.8f)
        .move("foreLegL", {{0, {}}, {0.25f, {0, 0.14f, 0}}, {0.5f, {}}})
        .turn("foreLegL", {{0, {}}, {0.25f, {-12, 0, 0}}, {0.5f, {}}})
        .mirror(0.5f)
        .swing("body", {0, 0, -2});
}

AnimationClip signsOfLife() {
    const Vec3 open{1};
    return AnimationClip::loop(4.3f)
        .scale("eyes", {{0, open}, {0.5f, open}, {0.52f, {1, 0.1f, 1}}, {0.55f, open}})
        .swing("tail", {0, 0, 22}, 3);
}

}  // namespace

const AnimationGraphPtr& elephantGraph() {
    static const AnimationGraphPtr shared = [] {
        constexpr float fade = 0.35f;
        AnimationGraph graph;
        graph.state("Idle", idle()).onTrigger("Idle").fade(fade);
        graph.state("Talking", talking()).onTrigger("Talking").uninterrupted().then("Idle").fade(fade);
        // Naming the source states means that the trigger does not start this state again from
        // itself, and gives Talking a way here although it is uninterrupted.
        graph.state("Happy", happy())
            .from({"Idle", "Talking"}, {whenFired("Happy")})
            .uninterrupted()
            .then("Idle")
            .fade(fade);
        graph.layer(AnimationGraph::Mix::Add);
        graph.state("Alive", signsOfLife());
        graph.layer(AnimationGraph::Mix::Add);
        // At 2 the feet rest, at 20 they shuffle fully, and 11 lies half-way between.
        graph.blend("Feet", "Turning", {{2, AnimationClip::still()}, {20, shuffle()}});
        return graph.compile();
    }();
    return shared;
}

}  // namespace tocalune
