/*
 * Raises the walls round the zoo, the wall on either side of its gate, and the arch at the
 * entrance. addWalls goes through a table of stretches, splits each into equal bays with murals,
 * pillars and medallions, and gives it a single solid box. One count of medallions runs through
 * all the stretches, so the pictures carry on from one to the next. Occluders and unseen barriers
 * follow, drawn from the same layout. The arch is separate, but borrows the shape of the pillars.
 */
#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenery/scenery.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/layout.h"
#include "engine/core/object.h"
#include "engine/graphics/world_label.h"
#include "game/shared/layers.h"

namespace tocalune {

namespace {

using namespace kit;
using layout::park;
using layout::wallHeight;
using layout::yard;

constexpr float thickness = 0.5f;
constexpr float usualBay = 5.3f;  // metres from pillar to pillar
constexpr float ceiling = 40;
constexpr Color plaster = Color::hex(0xFFE9BC);
constexpr Color sandstone = Color::hex(0xF0B878);
constexpr std::array animals{"🦁", "🦒", "🐼", "🦜", "🐯", "🦓", "🐨", "🦩", "🐸", "🦊", "🐢"};
// Eleven animals and four colours share no factor, so a pairing returns only after 44 medallions.
// Number 11 is a lion like number 0, but on orange instead of teal.
constexpr std::array medallionColors{palette::teal, palette::coral, palette::blue, palette::orange};

/// A stretch of wall. The zoo lies on the right of one who walks from its start to its end.
struct Stretch {
    Vec3 from;
    Vec3 to;
    bool seenFromBothSides = false;
};

constexpr float gateEdge = layout::gateWidth / 2;
// The first eight go round the outline clockwise as seen from above, which keeps the zoo on their
// right. The last two lead away from the gate's edges and take the gate to be centred on x = 0.
constexpr std::array<Stretch, 10> stretches{{
    {{yard.east, 0, yard.north}, {yard.east, 0, yard.south}},
    {{yard.east, 0, yard.south}, {yard.west, 0, yard.south}},
    {{yard.west, 0, yard.south}, {yard.west, 0, yard.north}},
    {{yard.west, 0, park.south}, {park.west, 0, park.south}},
    {{park.west, 0, park.south}, {park.west, 0, park.north}},
    {{park.west, 0, park.north}, {park.east, 0, park.north}},
    {{park.east, 0, park.north}, {park.east, 0, park.south}},
    {{park.east, 0, park.south}, {yard.east, 0, park.south}},
    {{-gateEdge, 0, park.south}, {yard.west, 0, park.south}, true},
    {{gateEdge, 0, park.south}, {yard.east, 0, park.south}, true},
}};

/// Painted hills along the foot of a wall that runs along x and faces +z.
Shape paintedHills(float width, float height, float phase, Color color, int steps) {
    // Each step adds a foot and a crest, and from the second step on a quad joins them to the pair
    // before, at foot - 2 and foot - 1. With 15 steps that makes 16 pairs and 15 quads. The crest
    // runs through one and a half waves, 0.24 m up and down. There must be at least one step.
    Shape hills;
    for (int i = 0; i <= steps; ++i) {
        const float along = static_cast<float>(i) / steps;
        const float x = (along - 0.5f) * width;
        const std::uint32_t foot = hills.addVertex({x, 0, 0}, worldForward, color.darker(0.08f));
        hills.addVertex({x, height + 0.24f * std::sin(along * 3 * pi + phase), 0}, worldForward, color);
        if (i > 0) hills.addQuad(foot, foot + 1, foot - 1, foot - 2);
    }
    return hills;
}

// The low, dark hills stand 0.01 m in front of the tall, light ones, and those 0.01 m in front of
// the plaster, so that no two surfaces share a plane and flicker.
Shape mural(float width, int steps) {
    return paintedHills(width, 0.55f, 0, Color::hex(0x4FB868), steps).at(0, 0, thickness / 2 + 0.02f) +
           paintedHills(width, 1.0f, 2.2f, Color::hex(0xA5DE72), steps).at(0, 0, thickness / 2 + 0.01f);
}

Prop bay(float width, bool bothSides) {
    const std::vector<Vec2> roofProfile{{-0.42f, 0}, {0.42f, 0}, {0.42f, 0.08f}, {0, 0.32f}, {-0.42f, 0.08f}};
    // The wall's body ends 0.25 m below wallHeight and the roof begins 0.3 m below it, so the two
    // overlap by 0.05 m and leave no slit.
    const Shape body = box({width, wallHeight - 0.25f, thickness}, plaster).at(0, wallHeight / 2 - 0.125f, 0) +
                       extrude(roofProfile, width, palette::coral).turned(0, 90, 0).at(0, wallHeight - 0.3f, 0);
    // A ring of two puts a second mural on the back of the wall.
    const auto painted = [&](int steps) { return mural(width, steps).ring(bothSides ? 2 : 1) + body; };
    return {painted(15), painted(6)};
}

const Prop& pillar() {
    static const Prop prop = [] {
        const Shape shaft = box({0.7f, wallHeight + 0.15f, 0.7f}, sandstone).at(0, wallHeight / 2 + 0.075f, 0);
        const Shape cap = roundedBox({0.98f, 0.22f, 0.98f}, 0.07f, palette::panel).at(0, wallHeight + 0.2f, 0);
        const Shape foot = box({0.8f, 0.45f, 0.8f}, sandstone.darker(0.12f)).at(0, 0.22f, 0);
        const auto ball = [](int sides) { return sphere(0.27f, palette::teal, sides).at(0, wallHeight + 0.54f, 0); };
        return Prop{shaft + cap + foot + ball(10), shaft + ball(5)};
    }();
    return prop;
}

void addMedallion(Scenery& scenery, Vec3 bayCentre, float yaw, std::size_t number) {
    const Vec3 outward = alongYaw(yaw);
    const Vec3 centre = bayCentre + worldUp * 1.9f + outward * (thickness / 2 + 0.02f);
    const Color color = medallionColors[number % medallionColors.size()];
    // The discs are laid flat, the pale one 0.01 m above the wider coloured one, which leaves a
    // rim of 0.1 m. The turn then stands them up against the wall, and the label goes 0.03 m out,
    // clear of both.
    const Shape plate = disc(0.5f, color.lighter(0.72f), 16).at(0, 0.01f, 0) + disc(0.6f, color, 16);
    scenery.add(plate.turned(90, yaw, 0).at(centre));
    scenery.addLabel(animals[number % animals.size()], centre + outward * 0.03f, yaw, 0.76f, {});
}

/// `medallions` counts those hung so far, so that neighbours differ.
void addStretch(Scenery& scenery, const Stretch& stretch, std::size_t& medallions) {
    const float length = glm::distance(stretch.from, stretch.to);
    // Rounds to whole bays and stretches them to fit: 30 m gives 6 bays of 5 m. A stretch must be
    // longer than half a usual bay, since the number of bays is divided by below.
    const int bays = static_cast<int>(std::lround(length / usualBay));
    const Vec3 step = (stretch.to - stretch.from) / static_cast<float>(bays);
    // A quarter turn to the right of the way walked, which is where the zoo lies. The first
    // stretch heads south at 180 degrees, so its bays face west at 270.
    const float inward = yawOf(step) + 90;
    const Prop model = bay(length / bays, stretch.seenFromBothSides);
    for (int i = 0; i < bays; ++i) {
        const Vec3 centre = stretch.from + step * (i + 0.5f);
        scenery.place(model, centre, inward);
        addMedallion(scenery, centre, inward, medallions++);
        if (stretch.seenFromBothSides) addMedallion(scenery, centre, inward + 180, medallions++);
        // A bay sets the pillar at its far end only, so the one at the start of an outline stretch
        // is left to the stretch before. The gate's stretches skip their last pillar, because they
        // end on a corner of the outline.
        if (!stretch.seenFromBothSides || i + 1 < bays) scenery.place(pillar(), centre + step / 2.0f);
    }
    const Vec3 middle = (stretch.from + stretch.to) / 2.0f + worldUp * (wallHeight / 2);
    // The extra 0.2 m makes the box 0.7 m thick, as wide as a pillar's shaft.
    scenery.addBox(middle, {length, wallHeight, thickness + 0.2f}, inward);
}

/// The gate's wall hides the yard from the park, and the park from the yard.
void addOccluders(Scenery& scenery) {
    constexpr float buried = 10;  // so that nothing behind it seems to show underneath
    const Vec2 size(park.east - gateEdge, wallHeight + buried);
    for (const float side : {-1.0f, 1.0f}) {
        // The top edge lies level with the wall's, whatever is buried. The width is measured to
        // the park's east side and used for both halves.
        scenery.addOccluder({side * (gateEdge + size.x / 2), wallHeight - size.y / 2, park.south}, size);
    }
}

/// Thick, unseen walls just outside the real ones and over the gate's wall, and a lid on it all.
void addBarriers(Scenery& scenery) {
    constexpr float depth = 6;
    // Brings the barriers in to the plaster's inner face, 0.25 m inside the boundary. That is
    // still within the wall's solid box, which reaches 0.35 m, so one who walks meets the wall
    // first.
    constexpr float inset = thickness / 2;
    const auto addBarrier = [&scenery](const layout::Plot& plot, float bottom, float top) {
        Object& barrier =
            scenery.addBox(plot.centre() + worldUp * ((bottom + top) / 2), plot.size() + worldUp * (top - bottom));
        barrier.setLayer(layers::Barrier).name = "Barrier";
    };
    const layout::Plot outer{park.west - depth, yard.south - depth, park.east + depth, park.north + depth};
    // West, east and north of the park, south of the yard, then the two blocks that fill the
    // corners beside the yard. They overlap, so no gap opens where they meet.
    for (const layout::Plot& plot : {layout::Plot{outer.west, outer.south, park.west + inset, outer.north},
                                     {park.east - inset, outer.south, outer.east, outer.north},
                                     {outer.west, park.north - inset, outer.east, outer.north},
                                     {outer.west, outer.south, outer.east, yard.south + inset},
                                     {outer.west, outer.south, yard.west + inset, park.south + inset},
                                     {yard.east - inset, outer.south, outer.east, park.south + inset}}) {
        addBarrier(plot, 0, ceiling);
    }
    // Starts at the top of the wall, so the gate below stays open to walk through.
    addBarrier({yard.west, park.south - inset, yard.east, park.south + inset}, wallHeight, ceiling);
    addBarrier(outer, ceiling, ceiling + depth);
}

}  // namespace

void addWalls(Scenery& scenery) {
    std::size_t medallions = 0;
    for (const Stretch& stretch : stretches) addStretch(scenery, stretch, medallions);
    addOccluders(scenery);
    addBarriers(scenery);
}

void addEntranceArch(Scenery& scenery) {
    constexpr float halfSpan = 4.5f;
    constexpr float springing = 3.6f;  // the height at which the bow leaves the pillars
    constexpr float yaw = 90;
    constexpr Vec3 foot = layout::entrance - worldRight * 10.0f;
    constexpr Vec3 board(0, springing + 1.9f, 0);

    Shape arch = pillar().near.scaled(1.15f).at(halfSpan, 0, 0).paired();
    float radius = halfSpan + 0.3f;
    for (const Color band : {palette::coral, palette::banana, palette::teal}) {
        // Flattened before it is lifted, or the springing height would be halved too. The radii
        // are 4.8, 4.44 and 4.08 m, so the outermost bow rises 2.4 m and peaks at 6 m, just above
        // the middle of the board at 5.5 m.
        arch += tube(arc(radius, 0, 180, 9), {0.24f}, band, 6, 3).scaled(1, 0.5f, 1).at(0, springing, 0);
        radius -= 0.36f;
    }
    arch += (roundedBox({4.6f, 1.2f, 0.6f}, 0.25f, palette::coral, 2) +
             roundedBox({4.3f, 0.9f, 0.7f}, 0.15f, palette::panel))
                .at(board);
    scenery.add(arch.turned(0, yaw, 0).at(foot));

    for (const float side : {-1.0f, 1.0f}) {
        // The arch is turned by 90 degrees, so its pillars stand apart along z. The labels lie
        // 0.02 m in front of the board's two faces, which are 0.35 m from its middle.
        scenery.addPost(foot + worldForward * (side * halfSpan), 0.5f, springing);
        scenery.addLabel("Tocalune Zoo", foot + board + worldRight * (side * 0.37f), side * yaw, 0.75f, palette::ink)
            .maxWidth = 4;
    }
}

}  // namespace tocalune
