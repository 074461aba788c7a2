/*
 * Builds the gate between yard and park in two halves. The fixed archway goes straight into the
 * zoo's scenery, with boxes for its pillars and labels for its sign, while the leaves and the
 * padlock hang as named parts on a "MainGate" object of their own. That object carries an Animator
 * whose clip moves the parts by those names, so a name has to change in both places at once. Its
 * origin lies at the height of the lock, not on the ground, and the parts' places and the clip's
 * moves are measured from there.
 */
#include "content/scenes/zoo/main_gate.h"

#include "content/animations/cue_effects.h"
#include "content/models/kit.h"
#include "content/models/trinkets.h"
#include "content/palette.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "game/tasks/gate_interaction.h"

namespace tocalune {
namespace {

using namespace kit;

// Metres.
constexpr float leafWidth = layout::gateWidth / 2;
constexpr float pillarWidth = 1;
constexpr float pillarHeight = 3.5f;
// 2.2 + 0.5 - 0.06 = 2.64, so a pillar's inner face is at 2.14 and stands 0.06 inside the opening.
constexpr float pillarOffset = leafWidth + pillarWidth / 2 - 0.06f;  // they swallow the ends of the wall
constexpr float lockHeight = 1.3f;
constexpr float hingeDepth = pillarWidth / 2 + 0.15f;  // on the park's side, so that the leaves can fold right back
constexpr float signHeight = 4.65f;

constexpr Color iron = Color::hex(0x1F8F86);

/// The height of a leaf's top rail at that distance from its hinge.
float railHeight(float x) {
    // Rises from 2.2 at the hinge to 2.9 at the free edge, so that the two closed leaves form one
    // arch.
    return 2.2f + 0.7f * smoothStep(0, leafWidth, x);
}

/// Hinged at the origin, and reaching along +x.
Shape leftLeaf() {
    constexpr int bars = 8;
    Shape leaf;
    std::vector<Vec3> topRail;
    for (int i = 0; i < bars; ++i) {
        // Dividing by bars - 1 puts the first bar at 0.06 and the last at 2.14, just inside both
        // edges. The cast keeps the division from being done in whole numbers.
        const float x = lerp(0.06f, leafWidth - 0.06f, static_cast<float>(i) / (bars - 1));
        const Vec3 top{x, railHeight(x), 0};
        const bool stile = i == 0 || i == bars - 1;
        leaf += rod({x, 0.1f, 0}, top + worldUp * 0.15f, stile ? 0.06f : 0.032f, iron, 5);
        leaf += sphere(0.075f, palette::banana, 6).at(top + worldUp * 0.2f);
        // The rail is drawn through the bars' own tops, so it follows them if railHeight()
        // changes.
        topRail.push_back(top);
    }
    const Shape board = roundedBox({leafWidth - 0.04f, 0.6f, 0.1f}, 0.04f, palette::teal).at(leafWidth / 2, 0.42f, 0);
    const Shape star = extrude(starOutline(5, 0.2f, 0.09f), 0.14f, palette::banana).at(leafWidth / 2, 0.41f, 0);
    const Shape middleRail =
        rod({0.06f, lockHeight + 0.3f, 0}, {leafWidth - 0.06f, lockHeight + 0.3f, 0}, 0.045f, iron, 5);
    return leaf + tube(topRail, {0.05f}, iron, 5, 1) + middleRail + board + star;
}

Shape rightLeaf() {
    // Mirrored, it reaches along -x from its own hinge. With hinges at -2.2 and 2.2 and leaves 2.2
    // wide, the two meet in the middle.
    return leftLeaf().mirrored();
}

Shape pillar() {
    // Takes the height of the block's underside, as the box itself is centred on its origin.
    const auto block = [](float width, float height, float foot, Color color) {
        return roundedBox({width, height, width}, 0.07f, color).at(0, foot + height / 2, 0);
    };
    // The blocks overlap, so that no gap shows: the base ends at 0.6 and the shaft starts at 0.55,
    // the shaft ends at 3.45 and the cap starts at 3.35. The base also begins 0.1 below the
    // ground.
    return block(pillarWidth + 0.14f, 0.7f, -0.1f, palette::stone) +
           block(pillarWidth, pillarHeight - 0.6f, 0.55f, palette::panel) +
           block(pillarWidth + 0.06f, 0.22f, 2.5f, palette::teal) +
           block(pillarWidth + 0.24f, 0.3f, pillarHeight - 0.15f, palette::coral);
}

Shape archway() {
    // Half a circle, flattened to 0.68 of its height. It starts at 3.6, just inside the pillar's
    // cap, which ends at 3.65.
    const auto bow = [](float radius, Color color) {
        return tube(arc(radius, 0, 180, 7), {0.17f}, color, 6, 2).scaled(1, 0.68f, 1).at(0, pillarHeight + 0.1f, 0);
    };
    const Shape rainbow = bow(pillarOffset + 0.3f, palette::coral) + bow(pillarOffset, palette::banana) +
                          bow(pillarOffset - 0.3f, palette::teal);
    const Shape sign =
        roundedBox({4.3f, 1, 0.44f}, 0.2f, palette::wood, 2) + roundedBox({4.05f, 0.76f, 0.5f}, 0.1f, palette::panel);
    const Shape banana = tube(arc(0.6f, 205, 335), {0.04f, 0.17f, 0.19f, 0.17f, 0.04f}, palette::banana, 6, 2);
    return pillar().at(pillarOffset, 0, 0).paired() + rainbow + sign.at(0, signHeight, 0) +
           banana.turned(0, 0, 12).at(0, 6.45f, 0);
}

/// The padlock shakes, drops and is gone; then the leaves swing toward the park.
const AnimationGraphPtr& gateGraph() {
    static const AnimationGraphPtr shared = [] {
        // The padlock falls by exactly lockHeight, which is the ground, since the gate's origin is
        // that far up. It shrinks away while it lands, between 0.25 and 0.4. The leaves stop at
        // 172 degrees, a little short of folded flat.
        const AnimationClip opening =
            AnimationClip::once(2)
                .turn("padlock", {{0, {}}, {0.06f, {0, 0, 18}}, {0.12f, {0, 0, -18}}, {0.35f, {0, 0, 70}}})
                .move("padlock", {{0.1f, {}}, {0.17f, {0, 0.2f, -0.1f}}, {0.35f, {0, -lockHeight, -0.3f}}})
                .scale("padlock", {{0.25f, Vec3(1)}, {0.4f, Vec3(0.001f)}})
                .turn("leafL", {{0.15f, {}}, {1, {0, -172, 0}}})
                .mirror()
                .event(0.1f, "Creak");
        AnimationGraph graph;
        graph.state("Closed");
        graph.state("Open", opening).onTrigger("Open").fade(0);
        return graph.compile();
    }();
    return shared;
}

void addLeaf(Object& gate, const char* name, const MeshPtr& mesh, float side) {
    // Going down by lockHeight puts the foot of the leaf back on the ground.
    Object& leaf = addPart(gate, name, mesh, {side * leafWidth, -lockHeight, hingeDepth});
    // The box is centred half a leaf from the hinge toward the middle: for side -1 that is x =
    // 1.1. As it belongs to the leaf, it swings open with it.
    leaf.add<BoxCollider>(Vec3{leafWidth, layout::wallHeight, 0.14f},
                          Vec3{-side * leafWidth, layout::wallHeight, 0} / 2.0f);
}

void addArchway(Scenery& scenery) {
    static const Shape model = archway().at(layout::mainGate);
    scenery.add(model);
    for (const float side : {-1.0f, 1.0f}) {
        scenery.addBox(layout::mainGate + Vec3{side * pillarOffset, pillarHeight / 2, 0},
                       {pillarWidth, pillarHeight, pillarWidth});
    }
    const Vec3 sign = layout::mainGate + worldUp * signHeight;
    // The sign's panel is 0.5 deep, so 0.27 holds each label 0.02 clear of its face.
    const Vec3 face = worldForward * 0.27f;
    scenery.addLabel("TOCALUNE ZOO", sign - face, 180, 0.6f, palette::coral.darker(0.25f)).maxWidth = 3.7f;
    scenery.addLabel("🐘 ELEPHANT YARD", sign + face, 0, 0.6f, iron).maxWidth = 3.7f;
}

}  // namespace

void addMainGate(Zoo& zoo) {
    addArchway(zoo.scenery);

    Object& gate = zoo.scene.add("MainGate", layout::mainGate + worldUp * lockHeight);
    addLeaf(gate, "leafL", meshOf<leftLeaf>(), -1);
    addLeaf(gate, "leafR", meshOf<rightLeaf>(), 1);
    // At a depth of 0.51 against the leaves' 0.65, it hangs on the yard's side, where the player
    // starts.
    addPart(gate, "padlock", meshOf<trinkets::padlock>(), {0, 0, hingeDepth - 0.14f});
    gate.add<CueEffects>(sounds::doorOpen());

    auto& lock = gate.add<GateInteraction>();
    lock.gateAnimator = gate.add<Animator>(gateGraph());
    lock.interactDistance = 2;  // the whole width of the opening
    zoo.gate = lock;
}

}  // namespace tocalune
