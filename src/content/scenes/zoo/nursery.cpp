/*
 * Builds the baby monkey's nursery: a fenced pen with a stump, planting around it, and a cage on
 * the stump that can be picked up with the baby inside. Fence, floor and colliders are all derived
 * from penSide, which describes the northern half; the southern one is its mirror image. The cage
 * object is scaled down for the sake of the hand that carries it, and its model is scaled up again
 * by the same factor, so the model's contents are measured in metres. The baby is linked to the
 * feed button and to UI_Manager.
 */
#include "content/scenes/zoo/nursery.h"

#include "content/animations/baby_monkey_clips.h"
#include "content/animations/turn_to_player.h"
#include "content/models/kit.h"
#include "content/models/monkey_figure.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/animation/animator.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/ui_manager.h"
#include "game/shared/layers.h"
#include "game/shared/pickable_object.h"
#include "game/tasks/baby_monkey_interaction.h"

namespace tocalune {
namespace {

using namespace kit;

// Metres.
constexpr float stumpHeight = 0.6f;
constexpr float cageRadius = 0.56f;
constexpr float barHeight = 0.95f;
constexpr float cageFloor = 0.1f;
constexpr float fenceHeight = 0.65f;

/// The hand gives the cage a scale of 0.1, which makes it a quarter of its size.
constexpr float cageScale = 0.4f;

/// The pen's corners on its north side, from the west end to the door. It is so narrow at the cage that the baby
/// can be fed over the fence, and has room for a visitor toward the door.
const std::vector<Vec3> penSide{{-1, 0, 0},      {-0.75f, 0, 0.7f}, {0.7f, 0, 1.75f},
                                {2.1f, 0, 1.9f}, {3, 0, 1.45f},     {3.4f, 0, 0.85f}};

Shape cageModel() {
    const Shape tray =
        lathe({{0, 0}, {cageRadius + 0.04f, 0}, {cageRadius + 0.06f, 0.13f}, {cageRadius - 0.04f, 0.13f}},
              palette::coral, 14);
    const Shape straw = disc(cageRadius, Color::hex(0xF7DC8A), 14).at(0, cageFloor, 0);
    // One bar at the front edge. The ring below makes twelve of it, 30 degrees apart, and the turn
    // of 15 puts a gap rather than a bar straight ahead of the baby.
    const Shape bar = rod({0, 0.1f, cageRadius}, {0, barHeight + 0.1f, cageRadius}, 0.013f, palette::banana, 4);
    const Shape::Paint stripes = gores(12, palette::coral, palette::panel);
    // The roof has no colour of its own because the stripes paint it. Twelve sides and twelve
    // stripes give each side one colour.
    const Shape roof =
        lathe({{0, 0}, {cageRadius + 0.08f, 0}, {cageRadius + 0.08f, 0.07f}, {0.25f, 0.2f}, {0, 0.38f}}, {}, 12);
    const Shape handle = torus(0.09f, 0.02f, palette::banana, 10, 4).turned(90, 0, 0).at(0, 0.44f, 0);
    return tray + straw + bar.turned(0, 15, 0).ring(12) + (roof.patterned(stripes) + handle).at(0, barHeight + 0.1f, 0);
}

Object& addEmoji(Object& baby, const char* name, const char* emoji) {
    // Static, so that the three emojis play one graph that is built once.
    static const AnimationGraphPtr throb =
        graphOf(AnimationClip::loop(0.8f).pulse("", Vec3(0.1f)).bob("", {0, 0.03f, 0}));
    Object& object = baby.addChild(name, {0.45f, 0.75f, 0.68f});
    object.add<WorldLabel>(emoji, 0.32f).facesCamera = true;
    object.add<Animator>(throb);
    // Hidden until the feeding behaviour, which is given a reference to it, has a use for it.
    return object.setActive(false);
}

Object& addBaby(Object& cage, const Zoo& zoo) {
    // The cage passed in is its model, whose scale cancels that of the cage object, so the offsets
    // and sizes here are in metres.
    Object& baby = cage.addChild("BabyMonkey", worldUp * cageFloor);
    Object& figure = addMonkeyFigure(baby, babyMonkeyLook).setLocalScale(0.85f).setLocalPosition({0, 0, 0.1f});
    figure.descendant("head")->setLocalScale(1.2f);
    baby.add<TurnToPlayer>().player = zoo.player;
    baby.add<MapMarker>("🐒");

    auto& feeding = baby.add<BabyMonkeyInteraction>();
    feeding.interactionDistance = 2.8f;  // from outside the fence
    feeding.interactButton = zoo.hud.feedButton;
    feeding.monkeyAnimator = figure.add<Animator>(babyMonkeyGraph());
    feeding.happyEmoji = addEmoji(baby, "happyEmoji", "😍");
    feeding.angryEmoji = addEmoji(baby, "angryEmoji", "😡");
    feeding.hungryEmoji = addEmoji(baby, "hungryEmoji", "🍎");
    // Hung on the hand, so that an apple placed there moves with the arm.
    feeding.ApplePositionInHand = figure.descendant("handR")->addChild("ApplePositionInHand", {-0.06f, -0.08f, 0});
    return baby;
}

void addCage(Zoo& zoo) {
    // In metres, as seen in the world: about 1 by 1.3 by 1.
    constexpr Vec3 size{cageRadius * 1.8f, barHeight + 0.35f, cageRadius * 1.8f};
    Object& cage = zoo.scene.add("BabyMonkeyCage", layout::cage + worldUp * stumpHeight);
    // A yaw of 90 faces the cage, and the baby at rest, toward the door in the east.
    cage.setLocalEuler({0, 90, 0}).setLocalScale(cageScale).setLayer(layers::Item);
    // The object's scale shrinks the collider too, so its measures are divided by it: a height of
    // 1.3 is given as 3.25, with its centre at 1.625.
    cage.add<BoxCollider>(size / cageScale, worldUp * (size.y / 2 / cageScale));
    // Kinematic, so that the cage stays put on the stump and is not moved by forces or collisions.
    cage.add<RigidBody>().setMass(4).setKinematic(true);
    cage.add<Outline>();

    auto& record = cage.add<PickableObject>();
    record.IsBabyMonkeyCage = true;
    record.throwForce = 7;
    record.initalPoisition = zoo.scene.add("CageHome");

    // A scale of 2.5 undoes the cage's 0.4. If cageScale changes, this and the collider follow.
    Object& model = addPart(cage, "CageModel", meshOf<cageModel>()).setLocalScale(1 / cageScale);
    zoo.babyMonkey = addBaby(model, zoo);
    zoo.hud.hub->BabyMonkeyInCage = zoo.babyMonkey;
}

Shape stump() {
    // The top is at stumpHeight, which is also where addCage puts the cage's origin.
    return lathe({{0.72f, 0}, {0.56f, 0.18f}, {0.54f, stumpHeight}}, palette::wood, 9) +
           disc(0.54f, palette::path, 9).at(0, stumpHeight, 0);
}

Shape pickets(Vec3 from, Vec3 to) {
    constexpr std::array colors{palette::teal, palette::panel, palette::banana, palette::panel};
    // The count is rounded and the pickets are then spread evenly. The first stretch, 0.74 m long,
    // gets 3 of them, about 0.25 m apart.
    const int count = static_cast<int>(std::lround(glm::distance(from, to) / 0.22f));
    Shape shape = rod(from, to, 0.03f, palette::wood, 4).at(0, fenceHeight * 0.55f, 0);
    // No picket is set at `to`, because the next stretch begins there with its own. After the last
    // stretch the door post takes that place.
    for (int i = 0; i < count; ++i) {
        const Shape picket =
            lathe({{0.07f, 0}, {0.07f, fenceHeight - 0.08f}, {0, fenceHeight}}, colors[i % colors.size()], 4);
        shape += picket.at(lerp(from, to, static_cast<float>(i) / count));
    }
    return shape;
}

Shape penModel() {
    Shape side;
    std::vector<Vec2> floor;
    for (std::size_t i = 1; i < penSide.size(); ++i) side += pickets(penSide[i - 1], penSide[i]);
    for (const Vec3& corner : penSide) floor.emplace_back(corner.x, corner.z);
    // This corner brings the outline back to the middle line, where the two halves of the floor
    // meet.
    floor.emplace_back(penSide.back().x, 0);
    side += extrude(floor, 0.06f, palette::path).turned(90, 0, 0);

    const Vec3 jamb = penSide.back();
    side +=
        cylinder(0.09f, 2.9f, palette::wood, 6).at(jamb) + sphere(0.14f, palette::coral, 6).at(jamb + worldUp * 2.95f);
    // The lintel is centred on the middle line and so is added once, outside the mirrored half.
    // Its 2.1 m bridge the 1.7 m between the posts.
    const Shape lintel = roundedBox({0.2f, 0.5f, 2.1f}, 0.08f, palette::teal).at(jamb.x, 2.55f, 0);
    // The first corner lies on z = 0, so the mirrored half closes the fence at the west end. The
    // last lies at 0.85, which leaves the doorway open.
    return (side + side.scaled(1, 1, -1) + lintel + stump()).at(layout::cage);
}

void addPen(Scenery& scenery) {
    static const Shape model = penModel();
    scenery.add(model);
    scenery.addPost(layout::cage, 0.55f, stumpHeight);
    // Multiplying by this keeps the corners or flips their z, for the northern and the southern
    // fence.
    for (const Vec3& side : {Vec3{1, 1, 1}, Vec3{1, 1, -1}}) {
        for (std::size_t i = 1; i < penSide.size(); ++i) {
            const Vec3 from = layout::cage + penSide[i - 1] * side;
            const Vec3 to = layout::cage + penSide[i] * side;
            const Vec3 size{0.12f, fenceHeight, glm::distance(from, to)};
            // The midpoint of the stretch, raised by half the fence's height. The box's length
            // runs along its z, which the yaw turns to follow the fence.
            scenery.addBox((from + to + worldUp * fenceHeight) / 2.0f, size, yawOf(to - from));
        }
    }
    // The guidance line would find its way in at the door, and no way out.
    const Vec3 doorway = layout::cage + worldRight * (penSide.back().x - 0.7f);
    // With a radius of 1.5 m it is much wider than the doorway, whose half width is 0.85 m.
    scenery.addPost(doorway, 1.5f, 3).setLayer(layers::Detour);

    const Vec3 lintel = layout::cage + Vec3{penSide.back().x, 2.55f, 0};
    // The lintel is 0.2 m thick, so 0.115 puts a label just clear of its inner and its outer face.
    for (const float side : {-1.0f, 1.0f}) {
        scenery.addLabel("🍼 Baby Bongo", lintel + worldRight * (0.115f * side), 90 * side, 0.34f, Color::white())
            .maxWidth = 1.8f;
    }
}

void dress(Scenery& scenery) {
    const Vec3 tree = layout::cage + Vec3{-1.2f, 0, 3.2f};
    scenery.place(props::blossomTree(), tree, 30, 0.9f);
    // The string runs from the tree to the northern door post, just below the post's top at 2.9 m.
    addBunting(scenery, tree + worldUp * 2.6f, layout::cage + penSide.back() + worldUp * 2.85f);
    scenery.place(props::floweringBush(), layout::cage + Vec3{1.6f, 0, 3.1f});
    scenery.place(props::fern(), layout::cage + Vec3{3.1f, 0, 2.8f});
    addFlowerBed(scenery, layout::cage + Vec3{-2.9f, 0, 1.4f}, 0.8f, 1);
    scenery.place(props::flowers(2), layout::cage + Vec3{1.5f, 0, -2.5f});
    scenery.place(props::flowers(0), layout::cage + Vec3{2.8f, 0, -2.3f});
}

}  // namespace

// The cage comes last here, and it needs the player, the feed button and the hub to be set in
// `zoo` already.
void addNursery(Zoo& zoo) {
    addPen(zoo.scenery);
    dress(zoo.scenery);
    addCage(zoo);
}

}  // namespace tocalune
