/*
 * Puts the elephant on its stand, connects it to the HUD for its errands, and furnishes the ground
 * around it. Under the stand hangs a pivot that turns to the player and carries two children: the
 * visible figure, and a trigger zone with the ElephantTaskSystem. The task system drives the
 * figure's animator and puts things into slots fixed to the figure's joints. The HUD and the
 * player must be in the zoo before this runs, and zoo.elephant is set for later users.
 */
#include "content/scenes/zoo/elephant_patch.h"

#include "content/animations/cue_effects.h"
#include "content/animations/elephant_clips.h"
#include "content/animations/turn_to_player.h"
#include "content/models/elephant.h"
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/graphics/map_view.h"
#include "engine/physics/collider.h"
#include "game/player/ui_manager.h"
#include "game/tasks/elephant_task_system.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr float heading = 150;  // toward the player's start
constexpr float figureScale = 0.88f;
constexpr float girth = 2.6f;  // metres around its feet, which keep the view out of its trunk
/// Its zone lies before its trunk and turns with it, so that the player meets it face to face and sees it whole.
constexpr Vec3 zoneFromFeet{0, 1.5f, 2.7f};

constexpr Color sand = Color::hex(0xF4D491);
constexpr Color hay = Color::hex(0xF0C24B);

/// The errands fix the angles and the scale of each thing in its slot; the slots make up the difference.
Object& addSlot(Object& figure, const char* joint, const char* name, Vec3 position, Vec3 angles, float scale) {
    // The joint is looked up by name and used unchecked, so a joint renamed in the elephant's
    // model has to be renamed in addSlots too.
    return figure.descendant(joint)->addChild(name, position).setLocalEuler(angles).setLocalScale(scale);
}

void addSlots(ElephantTaskSystem& giver, Object& figure) {
    // Positions and scales are local to the joint and come on top of the figure's own scale: 0.43
    // here is about 0.38 after figureScale. A change to figureScale therefore resizes whatever is
    // worn.
    giver.capPositionOnElephant = addSlot(figure, "head", "CapSlot", {0, 0.75f, 0.37f}, {0, 90, 0}, 0.43f);
    giver.headfonePositionOnElephant = addSlot(figure, "head", "HeadphonesSlot", {0, 0.22f, 0.45f}, {0, 90, 0}, 0.85f);
    giver.waterBottlePositionOnElephant = addSlot(figure, "trunk5", "BottleSlot", {0, -0.05f, 0.27f}, {0, 0, 90}, 1.7f);
    giver.glassesPositionOnElephant = addSlot(figure, "head", "GlassesSlot", {0, 0.38f, 1.06f}, {0, -90, 180}, 1.5f);
    giver.cameraPositionOnElephant = addSlot(figure, "body", "CameraSlot", {0.6f, -0.32f, 1.08f}, {0, 25, 0}, 2.2f);
}

/// The water that it blows when it trumpets.
ParticleSystem& addSpray(Object& trunkEnd) {
    auto& spray = trunkEnd.addChild("Spray", {0, -0.4f, 0})
                      .add<ParticleSystem>(ParticleStyle{
                          .rate = 130,
                          .duration = 1.2f,
                          .lifetime = {0.9f, 1.3f},
                          .speed = {2, 3.5f},
                          .direction = -worldUp,
                          .gravity = 7,
                          .size = {0.06f, 0.14f},
                          .colors = {palette::water, palette::sky, Color::white()},
                      });
    // Otherwise the water would start whenever the figure is shown, as after a celebration. The
    // spray is handed to CueEffects in addFigure instead.
    spray.playOnEnable = false;
    return spray;
}

Object& addFigure(Object& pivot) {
    Object& figure = pivot.addChild("ElephantFigure").setLocalScale(figureScale);
    // This creates the joints, so it has to come before the search for trunk6 and before any slots
    // are added.
    buildElephant(figure);
    figure.add<Animator>(elephantGraph());
    figure.add<CueEffects>(sounds::elephantCall()).particles = addSpray(*figure.descendant("trunk6"));
    figure.add<MapMarker>("🐘");
    return figure;
}

void addElephant(Zoo& zoo) {
    // The stand keeps the fixed place and heading, while the pivot below it is free to turn.
    Object& pivot = zoo.scene.add("ElephantStand", layout::elephant).setLocalEuler({0, heading, 0}).addChild("Pivot");
    Object& figure = addFigure(pivot);
    // Sunk, so that it is widest at the height of the player.
    zoo.scenery.addPost(layout::elephant - worldUp * (girth / 2), girth, 2 * girth);

    auto& turning = pivot.add<TurnToPlayer>();
    turning.player = zoo.player;
    turning.animator = figure.get<Animator>();
    turning.noticeDistance = 14;
    turning.eagerness = 2.5f;

    // The zone is a sibling of the figure and not its child: it turns with the pivot, yet stays
    // active when the figure alone is hidden. As a trigger it does not block the player.
    Object& elephant = pivot.addChild("Elephant", zoneFromFeet).setLayer(Layer::Zone);
    elephant.add<SphereCollider>().setTrigger(true);
    auto& giver = elephant.add<ElephantTaskSystem>();
    giver.elephantAnimator = figure.get<Animator>();
    giver.talkButton = zoo.hud.talkButton;
    giver.actionButton = zoo.hud.actionButton;
    giver.taskText = zoo.hud.speech;
    giver.capSuccessSfx = giver.headfoneSuccessSfx = giver.waterBottleSuccessSfx = giver.glassesSuccessSfx =
        giver.cameraSuccessSfx = sounds::handOverChime();
    addSlots(giver, figure);

    // Only the figure is hidden for a celebration, so that a conversation goes on through it.
    zoo.hud.hub->Eelephant = figure;
    zoo.elephant = giver;
}

Shape sandPit() {
    constexpr float radius = 2.7f;
    // The sand darkens by 0.03 for each metre from the middle, which makes about 0.08 at the rim.
    const Shape floor = disc(radius, sand, 20).painted([](Vec3 p) { return sand.darker(glm::length(p) * 0.03f); });
    const Shape pebble = dome(0.2f, palette::stone, 6).scaled(1.4f, 0.6f, 1).at(0, 0, radius);
    // The floor is lifted a little so that it does not coincide with the ground. The 24 pebbles
    // share a circumference of about 17 metres, so they lie some 0.7 metres apart.
    return floor.at(0, 0.035f, 0) + pebble.ring(24);
}

Shape hayBale() {
    // The twine is 0.02 larger than the bale in height and depth, so it shows 0.01 proud of the
    // hay.
    const Shape twine = roundedBox({0.04f, 0.57f, 0.62f}, 0.09f, palette::wood).at(0.25f, 0, 0);
    return (roundedBox({1, 0.55f, 0.6f}, 0.09f).gradient(hay.darker(0.12f), hay.lighter(0.15f)) + twine.paired())
        .at(0, 0.275f, 0);
}

Shape waterTub() {
    // The profile lists radius and height: up the outside, inward across the rim, and down the
    // inside to 0.4. The water at 0.46 lies above that inner end and below the rim at 0.55, and
    // its radius of 0.54 reaches into the wall, so no gap shows.
    const Shape tub = lathe({{0.52f, 0}, {0.62f, 0.55f}, {0.54f, 0.55f}, {0.52f, 0.4f}}, palette::wood, 12);
    const Shape hoop = frustum(0.57f, 0.585f, 0.07f, palette::steel, 12).at(0, 0.2f, 0);
    return tub + hoop + disc(0.54f, palette::water).at(0, 0.46f, 0);
}

Shape beachBall() {
    const auto panels = [](Vec3 p) {
        // The product is positive in two opposite quarters, which become white. The other two
        // differ in the sign of x and get one colour each.
        if (p.x * p.z > 0) return Color::white();
        return p.x > 0 ? palette::coral : palette::blue;
    };
    return sphere(0.42f, {}, 12).patterned(panels).turned(30, 0, 25).at(0, 0.42f, 0);
}

void dress(Scenery& scenery) {
    static const Shape pit = sandPit();
    // Two bales lie side by side 1.04 apart, which leaves a gap of 0.04, and a third rests on them
    // at 0.55, the height of one bale. The size of 1.1 covers both layers.
    static const Prop bales{
        hayBale().at(-0.52f, 0, 0).row(2, {1.04f, 0, 0}) + hayBale().turned(0, 12, 0).at(0, 0.55f, 0),
        box({2, 0.55f, 0.6f}, hay).at(0, 0.275f, 0),
        {2, 1.1f, 0.6f}};
    static const Prop tub{waterTub(), cylinder(0.58f, 0.55f, palette::wood, 6), {1.2f, 0.55f, 1.2f}, true};
    static const Prop ball{beachBall(), {}, Vec3(0.84f), true};

    scenery.add(pit.at(layout::elephant));
    scenery.place(bales, {-7, 0, -26.6f}, 160);
    scenery.place(tub, {-8.1f, 0, -30.6f});
    scenery.place(ball, {-7.4f, 0, -32.3f});
    scenery.place(props::palmTree(), {-8.4f, 0, -28}, 40);
    scenery.place(props::palmTree(), {-5.2f, 0, -26}, 200, 1.15f);
    scenery.place(props::fern(), {-8.3f, 0, -29.2f});
    scenery.place(props::floweringBush(), {-8.4f, 0, -33.8f});
    scenery.place(props::flowers(0), {-7.2f, 0, -34.3f});
    scenery.place(props::flowers(1), {-5.6f, 0, -34.5f});
    // The ends share their x and z with the two palm trees above, so moving a palm means moving
    // its end of the bunting too.
    addBunting(scenery, {-8.4f, 3.3f, -28}, {-5.2f, 3.6f, -26});
}

}  // namespace

void addElephantPatch(Zoo& zoo) {
    addElephant(zoo);
    dress(zoo.scenery);
}

}  // namespace tocalune
