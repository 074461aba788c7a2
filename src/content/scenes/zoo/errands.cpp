/*
 * Sets up the errands: the list of tasks, the lost things on their stands, the guidance line and
 * the marker over the goal. The tasks share one destination object, and ErrandGuide receives it
 * together with the line's start, the marker and the beacon. In its late update the guide moves
 * these, so what is built here gives only their looks and links. The player, the elephant, the
 * gate and the baby monkey are read from the zoo and must be there before addErrands() runs.
 */
#include "content/scenes/zoo/errands.h"

#include <tuple>

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/errand_guide.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/ways.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/comes_home.h"
#include "content/templates/items.h"
#include "engine/animation/animator.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/shared/layers.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/tasks/player_arrow_controller.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

using namespace kit;

std::vector<TaskData> taskChain(Object& destination) {
    std::vector<TaskData> tasks{
        {task_id::pressTrunk, "Press the elephant's trunk. Something's in it!"},
        {task_id::openGate, "ACHOO! A key! Take it to the main gate"},
        {task_id::giveApple, "Feed Baby Bongo the elephant's apple"},
        {task_id::cap, "Bring the elephant a visitor's lost cap"},
        {task_id::headphones, "Too quiet! Find the elephant's headphones"},
        {task_id::waterBottle, "Dancing is thirsty work. Fetch the bottle!"},
        {task_id::glasses, "Too bright! Find the elephant's glasses"},
        {task_id::camera, "Looking this good? Fetch the camera!"},
    };
    // One object serves every task. The guide moves it to wherever the current task leads, so no
    // task has a place of its own.
    for (TaskData& task : tasks) task.taskDestination = destination;
    return tasks;
}

// Only a loose thing can be stranded: one that hangs on a parent is left alone wherever it is. The
// home plays no part, as the test looks at the present position alone.
bool isStranded(const Object& thing, Vec3 /*home*/) {
    return !thing.parent() && !isWithinReach(thing.position());
}

/// What a lost thing was left on: its top lies a little under the monkey's eye, so that the thing stands in the
/// cross-hair where the guidance line ends, with the button to pick it up.
struct Stand {
    Prop prop;
    float height;  ///< metres, of its level top
};

Shape crate(float side, Color color) {
    constexpr float bar = 0.06f;
    const Shape rim = box({side, bar, side}, color.darker(0.25f));
    // One corner bar is modelled. paired() mirrors it in x, and the scale of -1 mirrors that pair
    // in z, which makes four.
    const Shape corner = box({bar, side, bar}, color.darker(0.25f)).at((side - bar) / 2, side / 2, (side - bar) / 2);
    // The body is 0.03 m smaller than the side, so that the bars stand out 0.015 m all round
    // instead of sharing its faces.
    return box(Vec3(side - 0.03f), color).at(0, side / 2, 0) + rim.at(0, bar / 2, 0) + rim.at(0, side - bar / 2, 0) +
           corner.paired() + corner.paired().scaled(1, 1, -1);
}

// Metres.
constexpr float lowerCrate = 0.72f;
// 0.72 and 0.58 make 1.3 m, the height of the table and the tripod, so the lost things all stand
// equally high. Keep the three in step.
constexpr float upperCrate = 0.58f;
constexpr float tableHeight = 1.3f;
constexpr float tableRadius = 0.36f;
constexpr float tripodHeight = 1.3f;

Shape crates() {
    // Turned by 14 degrees, the upper crate reaches 0.29 * (cos 14 + sin 14), about 0.35 m from
    // the middle, and so stays within the 0.36 m of the lower one.
    return crate(lowerCrate, palette::wood.lighter(0.2f)) +
           crate(upperCrate, palette::wood).turned(0, 14, 0).at(0, lowerCrate, 0);
}

/// A visitor's table, for drinking at standing up.
Shape tallTable() {
    return frustum(0.3f, 0.24f, 0.05f, palette::steel) +
           rod({0, 0, 0}, {0, tableHeight - 0.04f, 0}, 0.04f, palette::steel) +
           cylinder(tableRadius, 0.04f, palette::coral, 14).at(0, tableHeight - 0.04f, 0);
}

/// A photographer's, whose camera stands ready at eye height.
Shape tripod() {
    constexpr float spread = 0.34f;
    Shape model = cylinder(0.07f, 0.05f, palette::ink).at(0, tripodHeight - 0.05f, 0);
    // Each leg runs from a foot 0.34 m out up to the underside of the plate, at 1.25 m.
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        model += rod(alongYaw(yaw) * spread, {0, tripodHeight - 0.05f, 0}, 0.02f, palette::ink, 5);
    }
    return model;
}

// The stand is built at the first call and kept. addLostThings() holds it by reference, and two
// things share it, so it must not be a temporary.
const Stand& stackOfCrates() {
    static const Stand stand{{crates(), crates(), Vec3(lowerCrate, lowerCrate + upperCrate, lowerCrate)},
                             lowerCrate + upperCrate};
    return stand;
}

const Stand& visitorsTable() {
    static const Stand stand{{tallTable(), tallTable(), Vec3(tableRadius * 2, tableHeight, tableRadius * 2)},
                             tableHeight};
    return stand;
}

const Stand& photographersTripod() {
    static const Stand stand{{tripod(), {}, Vec3(0.24f, tripodHeight, 0.24f)}, tripodHeight};
    return stand;
}

std::vector<Ref<Object>> addLostThings(Scenery& scenery) {
    // Each faces the path that it is seen from.
    const std::tuple<Template, Vec3, float, const Stand&> places[] = {
        {items::cap(), layout::lostCap, 0, stackOfCrates()},
        {items::headphones(), layout::lostHeadphones, 180, stackOfCrates()},
        {items::waterBottle(), layout::lostWaterBottle, 180, visitorsTable()},
        {items::glasses(), layout::lostGlasses, 0, visitorsTable()},
        {items::camera(), layout::lostCamera, 180, photographersTripod()},
    };
    std::vector<Ref<Object>> things;
    for (const auto& [recipe, foot, facing, stand] : places) {
        scenery.place(stand.prop, foot, facing);
        // The thing takes the stand's foot and facing and is raised by the stand's height, so its
        // own foot meets the level top.
        Object& thing = items::place(recipe, foot + worldUp * stand.height, {0, facing, 0});
        thing.add<ComesHome>(isStranded, 4.0f);
        things.emplace_back(thing);
    }
    return things;
}

Shape beaconArrow() {
    // The profile starts at the tip, widens to 0.24 at a height of 0.3 and goes on as a thin
    // shaft, so the arrow points down at what lies below.
    const Shape arrow = lathe({{0, 0}, {0.24f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.58f}, {0, 0.58f}}, {}, 8);
    // A larger copy turned inside out shows only its far faces, which leaves a rim around the
    // arrow. Moved down by 0.08, it stands out 0.08 below the tip and about 0.04 above the shaft.
    // It is taken before the gradient, so the rim keeps one plain colour.
    const Shape edge = arrow.scaled(1.3f, 1.2f, 1.3f).at(0, -0.08f, 0).insideOut();
    return (arrow.gradient(palette::coral, palette::orange) + edge).scaled(0.55f);
}

Object& addGoalMarker(Scene& scene) {
    static const AnimationGraphPtr hover = graphOf(AnimationClip::loop(1).bob("", {0, 0.12f, 0}));
    Object& marker = scene.add("GoalMarker");
    // The star belongs to the marker and not to the arrow, so it stays when the guide switches the
    // beacon off.
    marker.add<MapMarker>("⭐").staysOnRim = true;
    // addErrands() looks this child up by its name. As a child it can also hover while the guide
    // sets the marker's own position.
    Object& arrow = marker.addChild("Beacon", {0, 0.3f, 0});  // its tip just over the tallest lost thing
    arrow.add<MeshRenderer>(meshOf<beaconArrow>(), makeMaterial({.unlit = true}), Shadow::None);
    arrow.add<Animator>(hover);
    return marker;
}

/// One arrowhead, edged so that it shows on sand as well as on grass.
Color chevronColor(Vec2 uv) {
    // The distance from the line's middle, from 0 to 0.5 of its width.
    const float aside = std::abs(uv.y - 0.5f);
    // Negative inside the arrowhead, positive outside. In the middle the band covers x from 0.47
    // to 0.77; at 0.4 to the side it covers 0.23 to 0.53, so the point leads toward greater x. The
    // factor 0.6 is the line's width over the texture's length, 0.42 / 0.7 in addGuidanceLine(),
    // and brings both directions to one scale. Change the three together.
    const float outside = std::max(std::abs(uv.x + aside * 0.6f - 0.62f) - 0.15f, (aside - 0.4f) * 0.6f);
    // Coral turns white just inside the edge, and the white goes on outside it until the alpha has
    // faded out at 0.05.
    const Color edged = lerp(palette::coral, Color::white(), smoothStep(-0.02f, 0, outside));
    return edged.withAlpha(1 - smoothStep(0.03f, 0.05f, outside));
}

Object& addGuidanceLine(Scene& scene) {
    static const TexturePtr chevron = paintTexture(96, 64, chevronColor);
    Object& start = scene.add("GuidanceLine");

    auto& line = start.add<LineRenderer>();
    line.texture = chevron;
    line.textureLength = 0.7f;
    line.flowSpeed = 1;

    // The map's line needs a renderer with a style and colour of its own, so it sits on a child
    // object.
    auto& mapLine = start.addChild("MapLine").add<LineRenderer>();
    mapLine.style = LineRenderer::Style::OnMap;
    mapLine.color = palette::coral;

    auto& controller = start.add<playerArrowcontroller>();
    controller.mapLine = mapLine;
    controller.worldLineWidth = 0.42f;
    controller.mapLineWidth = 1.1f;
    controller.obstacleLayer = {Layer::Default, layers::Detour};
    controller.pathfindingHeight = 0.3f;  // so that it goes round benches and low fences too
    return start;
}

}  // namespace

void addErrands(Zoo& zoo) {
    Object& destination = zoo.scene.add("Destination");
    zoo.scene.add("TaskManager").add<TaskManager>().allTasks = taskChain(destination);

    // The guide is added before addGuidanceLine() adds the line's controller. Keep that order, or
    // the line may trail the guide's changes by a frame.
    auto& guide = zoo.scene.add("ErrandGuide").add<ErrandGuide>();
    guide.player = zoo.player;
    guide.elephant = zoo.elephant;
    guide.gate = zoo.gate;
    guide.baby = zoo.babyMonkey->get<BabyMonkeyInteraction>();
    guide.lostThings = addLostThings(zoo.scenery);
    guide.lineStart = addGuidanceLine(zoo.scene);
    guide.destination = destination;
    guide.goalMarker = addGoalMarker(zoo.scene);
    guide.beacon = guide.goalMarker->child("Beacon");
}

}  // namespace tocalune
