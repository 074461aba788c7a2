/*
 * Builds the zoo's paving and answers whether a point lies on it. The ground is stacked in thin
 * layers, border below sand below stone, merged into one shape, with the scattered flagstones as a
 * separate one. The drawing and isPaved both read the same layout, so planting that asks isPaved
 * keeps off what is drawn here. The flagstones use that test too, to stay inside the edges.
 */
#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenery/scenery.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/layout.h"
#include "engine/core/random.h"

namespace tocalune {

namespace {

using namespace kit;
using layout::Plot;

// Each layer of paving lies a little above the one before.
constexpr float borderHeight = 0.005f;
constexpr float sandHeight = 0.008f;
constexpr float stoneHeight = 0.011f;

constexpr float borderWidth = 0.22f;
constexpr Color borderColor = Color::hex(0xD9A566);
constexpr std::array stoneColors{Color::hex(0xF9E8BE), Color::hex(0xE8C98F), Color::hex(0xF6E1B0),
                                 Color::hex(0xE9C09A)};

// Must list the same plots that isPaved tests, or things could be planted on drawn paving.
std::vector<Plot> pavedPlots() {
    std::vector<Plot> plots(layout::paths.begin(), layout::paths.end());
    plots.insert(plots.end(), layout::sidePaths.begin(), layout::sidePaths.end());
    plots.push_back(layout::forecourt);
    return plots;
}

bool onPlaza(Vec3 point, float margin) {
    return glm::distance(horizontal(point), layout::fountain) <= layout::plazaRadius + margin;
}

/// In squares small enough for the light and the haze to be right at their corners.
Shape slab(const Plot& plot, float margin, float height, Color color) {
    constexpr float longestSide = 8;
    const Vec2 size = Vec2(plot.size().x, plot.size().z) + 2 * margin;
    // Rounded up, so a side of 20 m is cut into 3 squares of about 6.7 m, none longer than 8.
    const glm::ivec2 count(glm::ceil(size / longestSide));
    Shape paving;
    for (int row = 0; row <= count.y; ++row) {
        for (int column = 0; column <= count.x; ++column) {
            const Vec2 at = Vec2(plot.west, plot.south) - margin + size * Vec2(column, row) / Vec2(count);
            const std::uint32_t corner = paving.addVertex({at.x, height, at.y}, worldUp, color);
            // A row holds count.x + 1 vertices, so the one a row back is corner - count.x - 1.
            // With three columns, vertex 5 closes the square 5, 4, 0, 1. The first row and column
            // have nothing behind them to join to.
            if (row > 0 && column > 0) paving.addQuad(corner, corner - 1, corner - count.x - 2, corner - count.x - 1);
        }
    }
    return paving;
}

Shape flagstone(Color color) {
    constexpr Vec2 half(0.36f, 0.22f);
    constexpr float cut = 0.07f;
    Shape stone;
    // The right-hand outline from +z to -z. Each point is added with its mirror image, so the
    // eight vertices form four left-right pairs, and each quad joins one pair to the next.
    for (const Vec2& corner :
         {Vec2(half.x - cut, half.y), {half.x, half.y - cut}, {half.x, cut - half.y}, {half.x - cut, -half.y}}) {
        stone.addVertex({corner.x, stoneHeight, corner.y}, worldUp, color);
        stone.addVertex({-corner.x, stoneHeight, corner.y}, worldUp, color);
    }
    for (const std::uint32_t first : {0U, 2U, 4U}) stone.addQuad(first, first + 1, first + 3, first + 2);
    return stone;
}

/// Laid like bricks, with many left out.
Shape flagstones() {
    constexpr Vec2 pitch(0.8f, 0.52f);
    constexpr float share = 0.42f;
    const glm::ivec2 count(Vec2(layout::park.east, layout::park.north) / pitch);
    Random random(11);
    Shape stones;
    for (int row = -count.y; row <= count.y; ++row) {
        for (int column = -count.x; column <= count.x; ++column) {
            // Odd rows shift by half a stone. Below zero the remainder is -1, which is still not
            // 0, so the pattern carries on across the middle.
            const Vec3 at((column + (row % 2 == 0 ? 0 : 0.5f)) * pitch.x, 0, row * pitch.y);
            // A stone's corners lie up to 0.39 m from its centre, so that much is taken off the
            // edges to keep it from jutting out. The plaza gets 0.45, because its tiles lie at the
            // same height as the stones.
            if (isPaved(at, -0.39f) && !onPlaza(at, 0.45f) && random.chance(share)) {
                stones += flagstone(random.pick(stoneColors)).at(at);
            }
        }
    }
    return stones;
}

/// A flat ring of tiles in two colours by turns.
Shape tileRing(float inner, float outer, Color first, Color second) {
    constexpr int tiles = 32;
    Shape ring;
    for (int i = 0; i < tiles; ++i) {
        const Vec3 from = alongYaw(360.0f * i / tiles);
        const Vec3 to = alongYaw(360.0f * (i + 1) / tiles);
        // Tiles share no vertices, so each keeps a flat colour. With an inner radius of 0 two
        // corners meet at the centre and the tile becomes a wedge.
        for (const Vec3& corner : {from * inner, from * outer, to * outer, to * inner}) {
            ring.addVertex(corner, worldUp, i % 2 == 0 ? first : second);
        }
        ring.addQuad(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
    }
    return ring;
}

Shape plaza() {
    constexpr float edge = layout::plazaRadius;
    const Color terracotta = Color::hex(0xF09A6E);
    // Each ring starts where the one before ends, so none overlap at their common height. The
    // fifth needs a plaza radius above 7.7 m, or its outer edge would fall inside its inner one.
    const Shape rings = tileRing(0, 3.6f, palette::panel, palette::panel) +
                        tileRing(3.6f, 4.1f, palette::teal, palette::teal.lighter(0.4f)) +
                        tileRing(4.1f, 5.7f, stoneColors[0], stoneColors[1]) +
                        tileRing(5.7f, 6.1f, palette::banana, palette::banana) +
                        tileRing(6.1f, edge - 1.6f, stoneColors[1], stoneColors[0]) +
                        tileRing(edge - 1.6f, edge - 0.5f, stoneColors[0], stoneColors[1]) +
                        tileRing(edge - 0.5f, edge, terracotta, terracotta.lighter(0.25f));
    return rings.at(layout::fountain + worldUp * stoneHeight);
}

/// The upper layers come first, so that what they cover is never shaded.
Shape paving() {
    Shape all = plaza();
    for (const Plot& plot : pavedPlots()) all += slab(plot, 0, sandHeight, palette::path);
    // The borders lie below the sand of all plots, so where two paths cross, the border of one is
    // hidden under the other and the crossing stays open.
    for (const Plot& plot : pavedPlots()) all += slab(plot, borderWidth, borderHeight, borderColor);
    return all;
}

}  // namespace

// A negative margin shrinks each plot by itself, so a point on the seam between two plots then
// counts as unpaved unless another one holds it.
bool isPaved(Vec3 point, float margin) {
    const auto holds = [&](const Plot& plot) { return plot.holds(point, margin); };
    return std::ranges::any_of(layout::paths, holds) || std::ranges::any_of(layout::sidePaths, holds) ||
           holds(layout::forecourt) || onPlaza(point, margin);
}

void addPaths(Scenery& scenery) {
    // Both shapes are built on the first call and kept, so adding the paths again reuses them.
    static const Shape stones = flagstones();
    static const Shape ground = paving();
    scenery.addDetail(stones);
    scenery.add(ground);
}

}  // namespace tocalune
