/*
 * Sets up a snack machine and a drink machine side by side, with paving, a bin and plants around
 * them. A Stall holds what differs between the two, and addMachine turns it into a cabinet,
 * colliders, labels, a turning sign, an animated knob and the game component itself. In a
 * machine's own space the origin is on the floor and the front faces positive z. addKiosks has to
 * run after the HUD and the player's hands exist, since each machine takes a prompt from the one
 * and the arm animator from the other.
 */
#include "content/scenes/zoo/kiosks.h"

#include "content/animations/spin.h"
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "content/templates/items.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"
#include "game/player/props/vending_machine.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 cabinet{1.5f, 2.3f, 0.9f};
constexpr float front = cabinet.z / 2;
constexpr float shelfHeight = 1.12f;  // of the lower of two
constexpr float shelfGap = 0.42f;
constexpr Vec3 tray{0.8f, 0.06f, 0.55f};
// Half the tray's depth beyond the front puts its back edge flush with the cabinet: it reaches
// from 0.45 to 1.0 in z.
constexpr Vec3 trayCentre{0.15f, 0.5f, front + tray.z / 2};
constexpr float trayLip = 0.1f;

struct Stall {
    const char* name;
    const char* title;
    // The name given to the knob's press state. The two stalls spell theirs differently, so keep
    // each as it is.
    const char* pressState;
    Color color;
    // Must not be empty: the first entry is read directly, and the labels divide by the size.
    std::vector<std::string> pictures;  ///< emoji; the first stands for the machine
    std::vector<Template> stock;
};

Shape cabinetShape(Color color) {
    const Color glass = palette::sky.lighter(0.65f);
    return roundedBox(cabinet, 0.12f, {}, 2)
               .at(0, cabinet.y / 2, 0)
               .gradient(color.darker(0.12f), color.lighter(0.1f)) +
           roundedBox({1.3f, 0.28f, 0.08f}, 0.04f, palette::panel).at(0, 2.08f, front) +
           roundedBox({1.02f, 0.92f, 0.06f}, 0.03f, Color::white()).at(0.15f, 1.45f, front) +
           box({0.92f, 0.82f, 0.02f}, glass).at(0.15f, 1.45f, front + 0.025f) +
           box({0.92f, 0.03f, 0.08f}, palette::steel)
               .at(0.15f, shelfHeight - 0.03f, front + 0.04f)
               .row(2, {0, shelfGap, 0}) +
           roundedBox({0.24f, 0.9f, 0.06f}, 0.03f, palette::steel).at(-0.54f, 1.45f, front) +
           box({0.03f, 0.14f, 0.02f}, palette::ink).at(-0.54f, 1.72f, front + 0.03f) +
           roundedBox({0.62f, 0.38f, 0.04f}, 0.02f, palette::ink).at(0.15f, 0.74f, front) +
           rod({0, cabinet.y, 0}, {0, cabinet.y + 0.15f, 0}, 0.06f, palette::steel);
}

/// Its floor and three lips, which are also its colliders.
void addTray(Object& machine, Shape& shape) {
    // Makes the visible board and its collider from the same numbers, so the two can't drift
    // apart.
    const auto addBoard = [&](Vec3 size, Vec3 offset) {
        shape += box(size, palette::panel).at(trayCentre + offset);
        machine.add<BoxCollider>(size, trayCentre + offset);
    };
    addBoard(tray, {});
    addBoard({tray.x, trayLip, tray.y}, {0, trayLip / 2, tray.z / 2});
    // The boards' thickness, 0.06, is taken from the tray's height, and the lips stand at 0.4 to
    // either side of its centre.
    for (const float side : {-0.5f, 0.5f}) addBoard({tray.y, trayLip, tray.z}, {side * tray.x, trayLip / 2, 0});
}

// A yaw of 180 makes the text readable from the front of the machine, and 0 from behind.
void addPicture(Object& parent, const std::string& text, Vec3 position, float height, float yaw = 180) {
    parent.addChild("Label", position).setLocalEuler({0, yaw, 0}).add<WorldLabel>(text, height, palette::ink);
}

void addLabels(Object& machine, const Stall& stall) {
    addPicture(machine, stall.title, {0, 2.08f, front + 0.05f}, 0.26f);
    // Fills two shelves of three, the upper one first, at heights 1.67 and 1.25. Pictures repeat
    // when there are fewer than six: with four, slots 4 and 5 show the first two again. They are
    // decoration and need not match the stock, as the drinks have four pictures for five items.
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec3 place{0.45f - 0.3f * static_cast<float>(i % 3), shelfHeight + 0.13f + (i < 3 ? shelfGap : 0),
                         front + 0.05f};
        addPicture(machine, stall.pictures[i % stall.pictures.size()], place, 0.27f);
    }
}

// The disc is modelled lying flat, centred on its thickness, then turned upright so that its faces
// look forward and back.
Shape roundel() {
    return (cylinder(0.42f, 0.08f, palette::panel, 16).at(0, -0.04f, 0) + torus(0.42f, 0.06f, palette::banana, 16))
        .turned(90, 0, 0);
}

void addTurningSign(Object& machine, const std::string& emoji) {
    Object& sign = addPart(machine, "Sign", meshOf<roundel>(), {0, cabinet.y + 0.58f, 0});
    // The disc is 0.08 thick, so its faces are at 0.04 and a label at 0.05 just clears them. The
    // second label faces the other way, which keeps the sign readable throughout its turn.
    addPicture(sign, emoji, {0, 0, 0.05f}, 0.55f);
    addPicture(sign, emoji, {0, 0, -0.05f}, 0.55f, 0);
    spinning(sign, &Rotation::y, 50);
}

Shape knob() {
    return dome(0.09f, palette::banana).turned(90, 0, 0);
}

/// The knob goes in, and the whole machine rattles.
Animator& addKnob(Object& machine, const char* pressState) {
    addPart(machine, "Knob", meshOf<knob>(), {-0.54f, 1.35f, front + 0.03f});
    AnimationGraph graph;
    graph.state("Idle", AnimationClip::loop(1.2f).pulse("Knob", Vec3(0.08f)));
    graph
        .state(pressState, AnimationClip::once(0.8f)
                               .move("Knob", {{0, {}}, {0.15f, {0, 0, -0.06f}}, {0.5f, {}}})
                               .swing("Cabinet", {0, 0, 0.7f}, 6))
        .fade(0.05f)
        .then("Idle");
    return machine.add<Animator>(graph.compile());
}

// `Machine` is the game component to add. It can be any type that has the fields assigned below,
// which is how food and drink share one builder.
template <class Machine>
void addMachine(Zoo& zoo, const Stall& stall, Vec3 position, float yaw) {
    Object& object = zoo.scene.add(stall.name, position).setLocalEuler({0, yaw, 0});
    Shape shape = cabinetShape(stall.color);
    // Raised by half its height, because the object's origin is on the floor.
    object.add<BoxCollider>(cabinet, worldUp * (cabinet.y / 2));
    addTray(object, shape);
    show(object.addChild("Cabinet"), shape.build()).shadow = Shadow::Fixed;
    addLabels(object, stall);
    addTurningSign(object, stall.pictures.front());
    object.add<MapMarker>(stall.pictures.front());

    auto& machine = object.add<Machine>();
    // The three points lead an item downhill: from 0.85 high inside the cabinet, through the dark
    // opening at 0.78, to 0.26 above the tray's centre, at 0.76.
    machine.spawnPoint = object.addChild("Outlet", {trayCentre.x, 0.85f, front - 0.2f});
    machine.slideMidPoint = object.addChild("ChuteMiddle", {trayCentre.x, 0.78f, front + 0.1f});
    machine.slideEndPoint = object.addChild("ChuteEnd", trayCentre + worldUp * 0.26f);
    machine.fruitPrefabs = stall.stock;
    machine.machineSound = object.add<AudioSource>();
    machine.machineSound->clip = sounds::machine();
    machine.machineSound->spatial = true;
    machine.machineButton = addPrompt(zoo.hud, "machineButton", stall.pictures.front(), "Press", stall.color);
    // Reads the animator stored by addHands, so the player needs its controller and arms before
    // any machine is added.
    machine._PlayerAnim = zoo.player->get<PlayerController>()->_PlayerAnim;
    machine.MachineBtn = addKnob(object, stall.pressState);
}

}  // namespace

void addKiosks(Zoo& zoo) {
    constexpr float towardFountain = 130;
    const Vec3 middle = layout::kiosks.centre();
    // `along` is the direction from one machine to the other and `behind` points to their backs.
    // Placing everything by these two keeps the group together if the angle changes.
    const Vec3 along = euler(0, towardFountain, 0) * worldRight;
    const Vec3 behind = -alongYaw(towardFountain);

    const Stall snacks{
        "FoodMachine",           "SNACKS",
        "ButtonPress",           palette::coral,
        {"🍌", "🍊", "🥥", "🍍"}, {items::banana(), items::orange(), items::coconut(), items::pineapple()}};
    const Stall drinks{"DrinkMachine",
                       "DRINKS",
                       "ButtonpressDrink",
                       palette::blue,
                       {"🥤", "☕", "🧃", "🍾"},
                       {items::cola(), items::limeSoda(), items::grapeSoda(), items::coffee(), items::bottle()}};
    // At 1.1 to either side of the middle, two cabinets 1.5 wide leave a gap of 0.7.
    addMachine<FoodMachine>(zoo, snacks, middle + along * 1.1f, towardFountain);
    addMachine<DrinkMachine>(zoo, drinks, middle - along * 1.1f, towardFountain);

    // Turned before it is moved, so the slab rotates about its own centre. It is shifted half a
    // metre towards the front, where the customer stands.
    zoo.scenery.add(roundedBox({5.6f, 0.03f, 2.8f}, 0.012f, palette::stone)
                        .turned(0, towardFountain, 0)
                        .at(middle - behind * 0.5f + worldUp * 0.02f));
    zoo.scenery.place(props::bin(), middle + along * 2.4f, towardFountain);
    zoo.scenery.place(props::palmTree(), middle + behind * 1.8f);
    for (const float side : {-1.9f, 1.9f})
        zoo.scenery.place(props::floweringBush(), middle + behind * 1.4f + along * side);
}

}  // namespace tocalune
