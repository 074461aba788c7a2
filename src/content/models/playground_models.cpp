/*
 * Builds the parts of a playground as separate Shapes, to be placed by the caller. The sizes in
 * the header tie them together: the tower's deck and posts, the finials and the railings all
 * derive from them, so changing one there keeps the parts fitting. Repeated parts are made once
 * and copied around the y axis or along a row, while parts whose colours vary are made in loops.
 * Nothing is kept between calls.
 */
#include "content/models/playground_models.h"

#include <array>

#include "content/models/kit.h"
#include "content/palette.h"

namespace tocalune::playground_models {
namespace {

using namespace kit;

constexpr std::array rainbow{palette::coral, palette::orange, palette::banana,
                             palette::grass, palette::blue,   palette::grape};
constexpr Color gold = Color::hex(0xFFC61A);
constexpr Color rope = Color::hex(0xE8D3A2);
constexpr float corner = deckWidth / 2;

// Wraps past the last colour, so index 6 is coral again and the fence's eighth rung is orange. The
// index must not be negative, because it is made unsigned before the remainder is taken.
Color rainbowColor(int index) {
    return rainbow.at(static_cast<std::size_t>(index) % rainbow.size());
}

/// Planks across x, with their top at the origin.
Shape planks(Vec2 size, int count) {
    const float width = size.y / static_cast<float>(count);
    Shape floor;
    for (int i = 0; i < count; ++i) {
        const Color shade = palette::wood.lighter(i % 2 == 0 ? 0.3f : 0.18f);
        // The half steps centre the planks: eight over 3 m are 0.375 wide, and the first lies at
        // 0.1875 - 1.5 = -1.3125.
        const float z = (static_cast<float>(i) + 0.5f) * width - size.y / 2;
        floor += box({size.x, deckThickness, width}, shade).at(0, -deckThickness / 2, z);
    }
    return floor;
}

Shape pennant(Color color) {
    return rod({}, {0, 0.8f, 0}, 0.03f, palette::panel) + extrude({{0, 0.4f}, {0.7f, 0.6f}, {0, 0.8f}}, 0.03f, color);
}

}  // namespace

// One post and one edge beam are made, and ring(4) turns them into all four corners and sides.
// This works only because the deck is square. The beam spans from 0.2 to 0.04 below the deck
// height, hiding the ends of the planks.
Shape tower(float deckHeight, Color color) {
    const Shape post = cylinder(0.13f, deckHeight + postRise, palette::wood, 8) + cylinder(0.19f, 0.3f, color, 8);
    const Shape edge = box({deckWidth, 0.16f, 0.08f}, color).at(0, deckHeight - 0.12f, corner);
    return (post.at(corner, 0, corner) + edge).ring(4) + planks(Vec2(deckWidth), 8).at(0, deckHeight, 0);
}

Shape roof(Color color) {
    // The profile runs out along the underside, round the rim and up to the peak, so the roof has
    // thickness and needs no second side. A post stands 2.12 from the axis, well within the 2.4
    // rim, and its top sinks about 0.1 into the underside.
    const Shape canopy = lathe({{0, 0.4f}, {2.35f, -0.15f}, {2.4f, 0.05f}, {1, 0.65f}, {0, 1.4f}}, {}, 12);
    return canopy.patterned(gores(12, color, palette::panel)) + pennant(palette::banana).at(0, 1.3f, 0);
}

Shape finials() {
    Shape all;
    for (int i = 0; i < 4; ++i) {
        // Turning one corner by quarter turns gives the same four places as the tower's posts,
        // with y = 0 at the post tops. The loop replaces ring(4) because the pennants differ in
        // colour.
        const Vec3 top = euler(0, 90 * static_cast<float>(i), 0) * Vec3(corner, 0, corner);
        all += (sphere(0.2f, gold, 8) + pennant(rainbowColor(i + 2))).at(top);
    }
    return all;
}

Shape railing(float length, Color color) {
    const int bars = static_cast<int>(length / 0.4f);
    // One more gap than bars leaves both ends free. For a length of 3 there are 7 bars, 0.375
    // apart, running from -1.125 to 1.125.
    const float gap = length / static_cast<float>(bars + 1);
    const Shape bar = rod({gap - length / 2, 0, 0}, {gap - length / 2, railHeight, 0}, 0.035f, palette::panel, 5);
    return bar.row(bars, {gap, 0, 0}) + rod({-length / 2, railHeight, 0}, {length / 2, railHeight, 0}, 0.06f, color);
}

Shape boardWall(Vec2 size, Color color) {
    // At least one board is kept, since a wall narrower than 0.3 would otherwise divide by zero.
    // Boards widen to fill the wall: 1 m takes three of 0.333.
    const int count = std::max(1, static_cast<int>(size.x / 0.3f));
    const float width = size.x / static_cast<float>(count);
    Shape wall;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * width - size.x / 2;
        wall += box({width, size.y, 0.1f}, i % 2 == 0 ? color : color.lighter(0.18f)).at(x, size.y / 2, 0);
    }
    return wall;
}

Shape climbingFence(Vec2 size) {
    constexpr int rungs = 8;
    constexpr int ropes = 7;
    const float side = size.x / 2 - 0.1f;
    Shape fence =
        rod({-side, 0, -0.08f}, {-side, size.y, -0.08f}, 0.022f, rope, 5).row(ropes, {2 * side / (ropes - 1), 0, 0});
    for (int i = 0; i < rungs; ++i) {
        const float y = size.y * (static_cast<float>(i) + 0.7f) / rungs;
        fence += rod({-side, y, -0.1f}, {side, y, -0.1f}, 0.042f, rainbowColor(i), 8);
    }
    return fence;
}

Shape door() {
    const Vec3 middle{doorSize.x / 2, doorSize.y / 2, 0};
    const Shape leaf = roundedBox(doorSize, 0.04f, palette::coral).at(middle);
    const Shape inlay = roundedBox({0.8f, 0.6f, 0.13f}, 0.03f, palette::coral.darker(0.15f)).at(middle.x, 0.5f, 0);
    const Shape star = extrude(starOutline(5, 0.28f, 0.13f), 0.15f, palette::banana).at(middle.x, 1.4f, 0);
    // The capsule goes right through the leaf, so a single piece makes the knob on both faces.
    const Shape knobs = capsule({0, 0, -0.09f}, {0, 0, 0.09f}, 0.055f, gold).at(doorSize.x - 0.14f, 0.98f, 0);
    return leaf + inlay + star + knobs;
}

Shape platform() {
    constexpr float side = platformSize.x / 2;
    const Shape rail = railing(platformSize.z, palette::banana).turned(0, 90, 0).at(side, 0, 0);
    // The balloon is left unpainted here because its mirrored copy gets another colour; paired()
    // would give both the same one. Its lowest point is at 1.8, so the string's end at 1.85 is
    // hidden inside.
    const Shape balloon = ellipsoid({0.42f, 0.5f, 0.42f}).at(side + 0.2f, 2.3f, 0);
    const Shape string = rod({side, railHeight, 0}, {side + 0.2f, 1.85f, 0}, 0.012f, rope, 4);
    const Shape hull = roundedBox({platformSize.x + 0.14f, 0.16f, platformSize.z}, 0.06f, palette::banana);
    return planks({platformSize.x, platformSize.z}, 6) + hull.at(0, -0.13f, 0) + (rail + string).paired() +
           balloon.painted(palette::coral) + balloon.mirrored().painted(palette::blue);
}

Shape tunnel() {
    constexpr float inner = 0.72f;
    constexpr float outer = 0.84f;
    // The tunnel's length is shared out among the colours, so adding one makes the rings shorter,
    // not the tunnel longer.
    constexpr float length = tunnelLength / rainbow.size();
    Shape rings;
    for (int i = 0; i < static_cast<int>(rainbow.size()); ++i) {
        const Shape ring =
            lathe({{inner, 0}, {outer, 0}, {outer, length}, {inner, length}, {inner, 0}}, rainbowColor(i), 12);
        rings += ring.at(0, static_cast<float>(i) * length - tunnelLength / 2, 0);
    }
    // The rings are stacked along y and centred first, then laid along x. The shift of 0.38 puts
    // the highest point inside at 1.1 and the lowest at -0.34, below the origin's level.
    return rings.pointed(worldRight).at(0, tunnelHeight - inner, 0);
}

Shape podium() {
    const Shape drum = cylinder(podiumRadius, podiumHeight, {}, 20).patterned(gores(20, palette::grape, palette::pink));
    const Shape star = extrude(starOutline(5, 1.4f, 0.65f), 0.02f, palette::banana).turned(90, 0, 0);
    // The small lift keeps the disc out of the plane of the drum's top, where the two surfaces
    // would flicker.
    return drum + disc(podiumRadius - 0.3f, palette::panel, 20).at(0, podiumHeight + 0.005f, 0) +
           star.at(0, podiumHeight + 0.005f, 0);
}

Shape bellFrame() {
    const Shape arch = tube(arc(0.6f, 0, 180, 7), {0.07f}, palette::teal).at(0, 1.4f, 0);
    return arch + (cylinder(0.07f, 1.42f, palette::teal, 6) + dome(0.18f, palette::stone, 8)).at(0.6f, 0, 0).paired();
}

Shape bell() {
    const Shape body = lathe(
        {{0, -0.5f}, {0.34f, -0.62f}, {0.33f, -0.55f}, {0.23f, -0.42f}, {0.19f, -0.18f}, {0.1f, -0.08f}, {0, -0.06f}},
        gold, 12);
    // The rod reaches 0.08 above the origin. Hung at 1.9, it ends at 1.98, inside the frame's
    // arch, which spans 1.93 to 2.07 at its top.
    return body + rod({0, 0.08f, 0}, {0, -0.1f, 0}, 0.035f, palette::steel) +
           sphere(0.07f, palette::coral, 8).at(0, -0.65f, 0);
}

Shape gem() {
    return lathe({{0, -0.24f}, {0.22f, 0.05f}, {0.13f, 0.17f}, {0, 0.17f}}, {}, 6)
        .faceted()
        .patterned(gores(6, Color::hex(0x35D0FF), Color::hex(0x9BEBFF)));
}

Shape trophy() {
    const Shape plinth = roundedBox({0.46f, 0.16f, 0.46f}, 0.03f, palette::fur).at(0, 0.08f, 0);
    // The last two points go back inside from the lip to the axis at 0.6, which makes the cup
    // hollow. It starts at 0.16, the top of the plinth.
    const Shape cup = lathe({{0.17f, 0.16f},
                             {0.06f, 0.24f},
                             {0.05f, 0.38f},
                             {0.2f, 0.48f},
                             {0.28f, 0.66f},
                             {0.31f, 0.9f},
                             {0.27f, 0.9f},
                             {0, 0.6f}},
                            gold, 14);
    const Shape handles = tube(arc(0.16f, -110, 100, 6), {0.03f}, gold).at(0.31f, 0.68f, 0).paired();
    const Shape star = extrude(starOutline(5, 0.11f, 0.05f), 0.04f, palette::coral).at(0, 0.71f, 0.285f);
    return plinth + cup + handles + star.ring(2);
}

Shape hoveringSign() {
    const Shape arrow = extrude({{-0.2f, -0.22f}, {0, -0.5f}, {0.2f, -0.22f}}, 0.06f, palette::coral);
    return roundedBox({1.7f, 0.52f, 0.08f}, 0.04f, palette::coral) + arrow;
}

}  // namespace tocalune::playground_models
