/*
 * Builds the shop from shared measurements, as separate shapes for the outside, the roof, the
 * inside and a door leaf, plus a list of solid blocks. The walls and counters are Blocks used both
 * for drawing and for that list, so moving one moves both. The ceiling is solid only: what is seen
 * there comes from the eaves and the tent. The building is centred on x and z with its floor at y
 * = 0, and repeated parts rely on that symmetry.
 */
#include "content/models/shop_building.h"

#include <array>

#include "content/models/items/belongings.h"
#include "content/models/kit.h"
#include "content/models/trinkets.h"
#include "content/palette.h"

namespace tocalune::shop_building {
namespace {

using namespace kit;

constexpr float wallThickness = 0.3f;
// The wall on either side of a doorway two leaves wide: 5 - 1.3 = 3.7.
constexpr float pierWidth = width / 2 - leafSize.x;
constexpr Color plaster = Color::hex(0xFFE9B8);

constexpr std::array<Block, 6> walls{{
    {{0, height / 2, -depth / 2}, {width, height, wallThickness}},
    {{width / 2, height / 2, 0}, {wallThickness, height, depth}},
    {{-width / 2, height / 2, 0}, {wallThickness, height, depth}},
    {{(width - pierWidth) / 2, height / 2, depth / 2}, {pierWidth, height, wallThickness}},
    {{(pierWidth - width) / 2, height / 2, depth / 2}, {pierWidth, height, wallThickness}},
    {{0, (height + leafSize.y) / 2, depth / 2}, {2 * leafSize.x, height - leafSize.y, wallThickness}},
}};

Shape wall(const Block& block) {
    constexpr float dadoHeight = 0.7f;
    const Shape face = box(block.size, plaster).at(block.centre);
    // Only the strip over the door is lower than the full height. It gets no dado, which is placed
    // from the floor up and would bar the doorway.
    if (block.size.y < height) return face;
    const Shape dado = box({block.size.x + 0.06f, dadoHeight, block.size.z + 0.06f}, palette::teal);
    return face + dado.at(block.centre.x, dadoHeight / 2, block.centre.z);
}

Shape cornerPosts() {
    constexpr int stripes = 9;
    constexpr float stripeHeight = height / stripes;
    Shape post;
    for (int i = 0; i < stripes; ++i) {
        const Color color = i % 2 == 0 ? palette::coral : Color::white();
        post += lathe({{0.32f, 0}, {0.32f, stripeHeight}}, color, 8).at(0, stripeHeight * static_cast<float>(i), 0);
    }
    // Mirroring gives the two front posts, and a half turn gives the back ones. A ring of four
    // would miss the corners, because the building is not square.
    return post.at(width / 2, 0, depth / 2).paired().ring(2);
}

Shape eaves() {
    constexpr Vec3 beam{0.9f, 0.22f, 0.9f};
    const Shape lengthwise = box(beam + worldRight * width, palette::banana).at(0, 0, depth / 2);
    const Shape crosswise = box(beam + worldForward * depth, palette::banana).at(width / 2, 0, 0);
    return (lengthwise + crosswise).ring(2).at(0, height + 0.1f, 0);
}

Shape signboard() {
    // The panel's front face ends at -0.02, just behind signCentre, so lettering placed there is
    // not buried in the board.
    const Shape board = roundedBox({6, 1.35f, 0.2f}, 0.09f, palette::coral).at(0, 0, -0.14f) +
                        box({5.5f, 0.95f, 0.04f}, palette::panel).at(0, 0, -0.04f);
    const Shape bulbs = sphere(0.07f, palette::banana, 5).at(-2.7f, 0.575f, -0.02f).row(10, {0.6f, 0, 0});
    return (board + bulbs + bulbs.at(0, -1.15f, 0) + models::faceMask().scaled(3.4f).at(0, 1.45f, -0.1f))
        .at(signCentre);
}

Shape awning(float length) {
    constexpr float stripeWidth = 0.36f;
    // Only whole stripes are made, so the awning may be narrower than asked: 2.7 gives seven
    // stripes, 2.52 wide.
    const int stripes = static_cast<int>(length / stripeWidth);
    Shape cloth;
    for (int i = 0; i < stripes; ++i) {
        const Color color = i % 2 == 0 ? palette::coral : Color::white();
        const Shape scallop = cylinder(stripeWidth / 2, 0.03f, color, 8).turned(90, 0, 0).at(0, -0.42f, 0.78f);
        // The strip is moved out before it is turned, so it slopes down from its edge at the wall.
        // Its far edge drops by 0.9 * sin 27°, about 0.41, which is where the scallop hangs.
        cloth += (box({stripeWidth, 0.04f, 0.9f}, color).at(0, 0, 0.45f).turned(27, 0, 0) + scallop)
                     .at(stripeWidth * (static_cast<float>(i) - static_cast<float>(stripes - 1) / 2), 0, 0);
    }
    return cloth;
}

/// Set into a wall that faces +z, and seen from both sides.
Shape window() {
    // The pane is thicker than the frame and stands 0.02 in front of it on both faces. No hole is
    // cut in the wall; both blocks pass through it.
    const Shape pane = box({2.2f, 1.2f, wallThickness + 0.18f}).gradient(palette::sky.lighter(0.6f), palette::sky);
    return roundedBox({2.45f, 1.45f, wallThickness + 0.14f}, 0.05f, Color::white()) + pane +
           awning(2.7f).at(0, 1.25f, wallThickness / 2);
}

Shape doorFrame() {
    const Shape jamb =
        box({0.2f, leafSize.y, wallThickness + 0.14f}, palette::banana).at(leafSize.x + 0.09f, leafSize.y / 2, 0);
    const Shape lintel = roundedBox({2 * leafSize.x + 0.6f, 0.26f, wallThickness + 0.2f}, 0.05f, palette::banana);
    const Shape step = box({2 * leafSize.x + 1.4f, 0.03f, 1.5f}, palette::stone).at(0, 0.015f, 0.75f);
    return (jamb.paired() + lintel.at(0, leafSize.y + 0.12f, 0) + step).at(0, 0, depth / 2);
}

Shape checkedFloor() {
    Shape floor;
    // Tiles are 1 m wide, so width and depth must be whole metres for the floor to end at the
    // walls; a width of 10.5 would lay eleven columns. The half metre in the final shift turns
    // tile centres into edges that meet the wall lines.
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < depth; ++row) {
            const Color color = (column + row) % 2 == 0 ? palette::panel : palette::pink;
            floor += quad({1, 1}, color).turned(90, 0, 0).at(Vec3(column, 0, row));
        }
    }
    return floor.at(0.5f - width / 2, 0.03f, 0.5f - depth / 2);
}

// Fits the drawn counter within its block: the slab's top is level with the block's top, and the
// body is 0.07 narrower on each side, so the slab overhangs it.
Shape counter(const Block& block, Color color) {
    constexpr float topThickness = 0.08f;
    const Shape top = roundedBox({block.size.x, topThickness, block.size.z}, 0.03f, Color::white());
    return (box(block.size - Vec3{0.14f, 0.02f, 0.14f}, color) + top.at(0, (block.size.y - topThickness) / 2, 0))
        .at(block.centre);
}

}  // namespace

std::vector<Block> solidBlocks() {
    std::vector<Block> blocks{gunCounter,
                              leftCounter,
                              rightCounter,
                              middleTable,
                              {{0, height + 0.2f, 0}, {width + 0.9f, 0.4f, depth + 0.9f}}};
    blocks.insert(blocks.end(), walls.begin(), walls.end());
    return blocks;
}

Shape exterior() {
    Shape building = cornerPosts() + eaves() + signboard() + doorFrame() + checkedFloor();
    for (const Block& block : walls) building += wall(block);
    // Only x and y are taken from windowCentre. Its z lies in front of the pane, for writing,
    // while the window itself must sit in the wall.
    building += window().at(windowCentre.x, windowCentre.y, depth / 2).paired();
    return building + window().turned(0, 90, 0).at(width / 2, 2.1f, 0).paired();
}

Shape roof() {
    constexpr int panels = 24;
    const Shape tent = lathe({{1, 0}, {0.6f, 0.9f}, {0.25f, 2}, {0, 3.3f}}, {}, panels)
                           .patterned(gores(panels, palette::grape, palette::panel));
    // Pushes the round tent out to a square, then stretches that to the building. A point at
    // (0.707, 0.707) has a reach of 0.707 and a stretch of 1.414, so it goes to (1, 1) and then to
    // the corner at (5.4, 4.4). The gores are coloured before this, while the sides are still
    // evenly spaced.
    const Shape squared = tent.warped([](Vec3 p) {
        const float reach = std::max(std::abs(p.x), std::abs(p.z));
        // On the axis the reach is zero, so the division is skipped and the peak stays in the
        // middle.
        const float stretch = reach > 0 ? glm::length(horizontal(p)) / reach : 0;
        return Vec3{p.x * stretch * (width / 2 + 0.4f), p.y, p.z * stretch * (depth / 2 + 0.4f)};
    });
    const Shape pennant = cylinder(0.04f, 1.2f, palette::panel, 5) +
                          extrude({{0, 0.7f}, {0.9f, 0.95f}, {0, 1.2f}}, 0.03f, palette::coral);
    return (squared.twoSided().at(0, 0.1f, 0) + pennant.at(0, 3.2f, 0)).at(0, height + 0.1f, 0);
}

Shape interior() {
    const Shape notice = roundedBox({5, 0.7f, 0.1f}, 0.04f, palette::banana).at(noticeCentre - worldForward * 0.07f);
    const Shape backdrop =
        box({gunCounter.size.x, 1, 0.06f}, palette::grape.lighter(0.55f)).at(0, 1.5f, -depth / 2 + 0.18f);
    const Shape star =
        extrude(starOutline(5, 0.3f, 0.14f), 0.05f, palette::coral).at(3.1f, noticeCentre.y, -depth / 2 + 0.18f);
    return counter(gunCounter, palette::grape) + counter(leftCounter, palette::blue) +
           counter(rightCounter, palette::orange) + counter(middleTable, palette::coral) + notice + backdrop +
           (star + trinkets::balloons(3, 0.22f, 2.35f).at(4.3f, 0, -3.3f)).paired();
}

Shape doorLeaf() {
    // The ring and glass are built around y and turned to face z afterwards. Stretching y by 2.2
    // makes the ring 0.22 deep, so it stands out from both faces of the 0.14 leaf.
    const Shape porthole = torus(0.3f, 0.05f, palette::banana, 12, 4).scaled(1, 2.2f, 1) +
                           cylinder(0.3f, 0.16f, palette::sky.lighter(0.4f), 12).at(0, -0.08f, 0);
    const Shape panel =
        roundedBox({0.85f, 0.75f, leafSize.z + 0.05f}, 0.02f, palette::grape.lighter(0.25f)).at(0, -0.72f, 0);
    return roundedBox(leafSize, 0.03f, palette::grape) + panel + porthole.turned(90, 0, 0).at(0, 0.62f, 0);
}

}  // namespace tocalune::shop_building
