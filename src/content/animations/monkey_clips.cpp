/*
 * Holds the movements of the monkey figure and the graphs that play them. Partial poses such as
 * seatedLegs() and armsInTheAir() are merged into whole clips with with(), so the two seated clips
 * share one seat and the two cheering clips share one set of arms. Blinks, ears and tail live in a
 * clip of their own, which goes on an adding layer over whatever else plays. Loops use whole
 * numbers of swings, so that the end of a lap meets its beginning.
 */
#include "content/animations/monkey_clips.h"

#include "content/models/monkey_figure.h"

namespace tocalune::monkey_clips {
namespace {

constexpr Vec3 grin{1.05f, 1.9f, 1};

// The hips end up 0.08 above the figure's origin, whatever hipHeight is. The shin turns back by 65
// of the thigh's 85 degrees, so it hangs down with the foot a little forward.
AnimationClip seatedLegs() {
    constexpr float aboveSeat = 0.08f;
    return AnimationClip::still()
        .move("hips", {0, aboveSeat - monkey_size::hipHeight, 0})
        .turn("tail1", {50, 0, 0})
        .turn("tail2", {-45, 0, 0})
        .turn("thighL", {-85, -10, 0})
        .turn("shinL", {65, 0, 0})
        .mirror();
}

// The grin is part of this pose, so a clip that takes it needs no mouth of its own. The forearms
// shake twice in each lap of the clip that takes them in.
AnimationClip armsInTheAir() {
    return AnimationClip::still()
        .scale("mouth", grin)
        .turn("head", {-8, 0, 0})
        .turn("upperArmL", {-25, 0, -112})
        .turn("forearmL", {0, 0, -30})
        .swing("forearmL", {0, 0, 20}, 2)
        .mirror();
}

}  // namespace

// The second tail joint runs 0.2 of a cycle behind the first, which makes the tail bend like a
// whip. The right ear flicks 0.05 of the loop after the left, about 0.19 s.
AnimationClip signsOfLife() {
    const Vec3 open{1};
    const Vec3 shut{1, 0.1f, 1};
    return AnimationClip::loop(3.7f)
        .scale("eyes", {{0, open}, {0.6f, open}, {0.62f, shut}, {0.65f, open}})
        .swing("tail1", {0, 20, 0}, 2)
        .swing("tail2", {8, 0, 16}, 2, 0.8f)
        .turn("earL", {{0, {}}, {0.2f, {}}, {0.24f, {0, -25, 0}}, {0.3f, {}}})
        .mirror(0.05f);
}

AnimationClip idle() {
    return AnimationClip::loop(4)
        .turn("upperArmL", {0, 0, -18})
        .turn("forearmL", {-22, 0, 8})
        .swing("upperArmL", {4, 0, 3}, 2)
        .mirror()
        .pulse("chest", {0.015f, 0.02f, 0.015f}, 2)
        .swing("chest", {0, 5, 2})
        .swing("head", {0, 14, 5}, 1, 0.1f);
}

// Arm and leg of the same side swing with opposite signs, and the mirrored side runs half a loop
// later, so each arm goes with the opposite leg. The knee bends most at 0.45, while its leg is
// coming forward, to lift the foot off the ground.
AnimationClip walk() {
    return AnimationClip::loop(0.6f)
        .swing("thighL", {35, 0, 0})
        .turn("shinL", {{0, {5, 0, 0}}, {0.45f, {55, 0, 0}}, {0.75f, {5, 0, 0}}})
        .turn("upperArmL", {0, 0, -22})
        .swing("upperArmL", {-35, 0, 0})
        .turn("forearmL", {-30, 0, 0})
        .mirror(0.5f)
        .bob("hips", {0, 0.02f, 0}, 2, 0.25f)
        .turn("chest", {6, 0, 0})
        .swing("chest", {0, 8, 5});
}

// The arms do different things, so nothing is mirrored; the left one takes the resting angles of
// idle().
AnimationClip wave() {
    return AnimationClip::loop(1.6f)
        .turn("upperArmL", {0, 0, -18})
        .turn("forearmL", {-22, 0, 8})
        .turn("upperArmR", {-25, 0, 100})
        .turn("forearmR", {0, 0, 45})
        .swing("forearmR", {0, 0, 25}, 3)
        .turn("handR", {0, 80, 0})
        .turn("chest", {0, 0, 5})
        .turn("head", {0, 0, 8})
        .swing("head", {0, 0, 4})
        .scale("mouth", grin);
}

// The vertical bob starts at its lowest point and peaks at 0.25 and 0.75, just when one knee or
// the other is highest. Added to the steady 0.015, it lifts the hips by 0 to 0.03.
AnimationClip dance() {
    return AnimationClip::loop(1)
        .turn("upperArmL", {-20, 0, -75})
        .swing("upperArmL", {0, 0, 35})
        .turn("forearmL", {-20, 0, -15})
        .swing("forearmL", {0, 0, 55}, 1, 0.9f)
        .turn("thighL", {{0, {0, 0, -6}}, {0.25f, {-55, -25, -15}}, {0.5f, {0, 0, -6}}})
        .turn("shinL", {{0, {}}, {0.25f, {75, 0, 0}}, {0.5f, {}}})
        .mirror(0.5f)
        .move("hips", {0, 0.015f, 0})
        .bob("hips", {0, 0.015f, 0}, 2, 0.75f)
        .bob("hips", {0.04f, 0, 0})
        .swing("chest", {0, 14, 9})
        .swing("head", {0, 0, -12})
        .scale("mouth", grin);
}

// In the crouch the thigh, shin and foot turn by -40, 80 and -40, which add up to 0, so the soles
// stay flat. The legs are straight again at 0.8, before the hips are back down.
AnimationClip cheer() {
    return AnimationClip::loop(0.7f)
        .turn("thighL", {{0, {-40, 0, 0}}, {0.25f, {}}, {0.5f, {-15, 0, -20}}, {0.8f, {}}})
        .turn("shinL", {{0, {80, 0, 0}}, {0.25f, {}}, {0.5f, {50, 0, 0}}, {0.8f, {}}})
        .turn("footL", {{0, {-40, 0, 0}}, {0.25f, {25, 0, 0}}, {0.8f, {}}})
        .mirror()
        .move("hips", {{0, {0, -0.08f, 0}}, {0.5f, {0, 0.22f, 0}}})
        .with(armsInTheAir());
}

AnimationClip sit() {
    return AnimationClip::loop(3)
        .turn("upperArmL", {-45, 0, -8})
        .turn("forearmL", {-40, 0, 10})
        .mirror()
        .swing("head", {0, 12, 4})
        .with(seatedLegs());
}

AnimationClip sitAndCheer() {
    return AnimationClip::loop(1.2f).swing("chest", {0, 0, 7}).with(seatedLegs()).with(armsInTheAir());
}

// Call this after the states of the layer below, since it opens a layer and later states would
// join that one.
void addSignsOfLife(AnimationGraph& graph) {
    graph.layer(AnimationGraph::Mix::Add);
    graph.state("Alive", signsOfLife());
}

AnimationGraphPtr livelyGraph(AnimationClip clip) {
    AnimationGraph graph;
    graph.state("Idle", std::move(clip));
    addSignsOfLife(graph);
    return graph.compile();
}

const AnimationGraphPtr& graph() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph states;
        states.state("Idle", idle());
        states.state("Walk", walk());
        states.state("Wave", wave());
        states.state("Dance", dance());
        states.state("Cheer", cheer());
        states.state("Sit", sit());
        states.state("SitAndCheer", sitAndCheer());
        addSignsOfLife(states);
        return states.compile();
    }();
    return shared;
}

}  // namespace tocalune::monkey_clips
