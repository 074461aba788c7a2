/*
 * Makes the lawn with its pond hollow, as something to see and something to stand on. One height
 * function shapes the mesh, tints it and is handed to the environment, so they agree about where
 * the ground is. The visible lawn and the pond's collision mesh are cut from the same grid, which
 * gives them the same corners over the pond. Thick boxes carry the flat ground elsewhere.
 */
#include "content/scenes/zoo/ground.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenery/horizon.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"

namespace tocalune {

namespace {

using kit::Shape;
using layout::Plot;

constexpr float reach = 68;  // metres from the middle, a little beyond the zoo's corners
// The hollow ends at the pond's radius, so the half metre more puts the edges of the square at
// height 0, level with the slabs beside it.
constexpr float pondReach = layout::pondRadius + 0.5f;
constexpr Plot aroundPond{layout::pond.x - pondReach, layout::pond.z - pondReach, layout::pond.x + pondReach,
                          layout::pond.z + pondReach};

Color lawnColor(Vec3 at) {
    constexpr Color lush = Color::hex(0x5DB848);
    constexpr Color sunny = Color::hex(0x9BD956);
    constexpr Color pondBed = Color::hex(0xD9C48C);
    const float broad = std::sin(at.x * 0.31f + 2 * std::sin(at.z * 0.17f)) * std::sin(at.z * 0.37f + at.x * 0.11f);
    const float fine = std::sin(at.x * 0.93f + at.z * 0.41f) * std::sin(at.z * 0.87f - at.x * 0.33f);
    // The patches fade out between 55 m and the lawn's edge, leaving plain grass there.
    const float shade = (broad * 0.75f + fine * 0.35f) * (1 - smoothStep(55, reach, glm::length(at)));
    // The sign of the shade picks the sunny or the lush green, and its size sets how strongly it
    // shows.
    const Color grass = lerp(palette::grass, shade > 0 ? sunny : lush, std::abs(shade));
    // Blends to the bed colour with depth: level ground keeps its grass, and 0.05 m down it is
    // half and half.
    return lerp(grass, pondBed, -at.y / 0.1f);
}

/// Where the lawn's grid lines cross one axis: close together over the pond, far apart outside the walls.
std::vector<float> gridLines(float pondFrom, float pondTo) {
    constexpr float walled = 46;
    std::vector<float> lines{-reach};
    // Continues from the last line to `to` in equal steps no wider than `spacing`, landing on `to`
    // itself. A stretch of 36 m at 2.6 takes 14 steps of about 2.57. The calls have to run in
    // ascending order, since each starts where the one before ended.
    const auto extend = [&lines](float to, float spacing) {
        const float from = lines.back();
        const int count = static_cast<int>(std::ceil((to - from) / spacing));
        for (int i = 1; i <= count; ++i) lines.push_back(lerp(from, to, static_cast<float>(i) / count));
    };
    // A spacing wider than the stretch gives a single step, so the ground outside the walls is one
    // cell across.
    extend(-walled, reach);
    extend(pondFrom, 2.6f);
    extend(pondTo, 0.85f);
    extend(walled, 2.6f);
    extend(reach, reach);
    return lines;
}

Shape lawnOver(const Plot& area) {
    const auto within = [](std::vector<float> lines, float from, float to) {
        // Filters the whole grid rather than making a new one, so a smaller area keeps the lawn's
        // own lines. The centimetre of slack keeps an edge line that rounding has nudged.
        std::erase_if(lines, [=](float line) { return line < from - 0.01f || line > to + 0.01f; });
        return lines;
    };
    const std::vector<float> xs = within(gridLines(aroundPond.west, aroundPond.east), area.west, area.east);
    const std::vector<float> zs = within(gridLines(aroundPond.south, aroundPond.north), area.south, area.north);
    const auto rowLength = static_cast<std::uint32_t>(xs.size());

    Shape lawn;
    for (const float z : zs) {
        for (const float x : xs) {
            const Vec3 point(x, groundHeightAt({x, 0, z}), z);
            const std::uint32_t corner = lawn.addVertex(point, worldUp, lawnColor(point));
            if (x == xs.front() || z == zs.front()) continue;
            // Joins this corner to its neighbours to the west, south-west and south. Vertices are
            // added row by row, so one row back is rowLength earlier, and the first row and column
            // have nothing to join.
            lawn.addQuad(corner, corner - 1, corner - rowLength - 1, corner - rowLength);
        }
    }
    return lawn;
}

Shape lawn() {
    return lawnOver({-reach, -reach, reach, reach});
}

Shape pondBed() {
    return lawnOver(aroundPond);
}

/// Thick slabs, which nothing fast can pass through, around and under the pond's thin bed.
void addColliders(Object& ground) {
    constexpr float thickness = 4;
    const auto addSlab = [&ground](const Plot& plot, float top) {
        ground.add<BoxCollider>(plot.size() + worldUp * thickness, plot.centre() + worldUp * (top - thickness / 2));
    };
    // West and east slabs run the full length; the next two fill only the gap between them,
    // leaving the pond's square open.
    addSlab({-reach, -reach, aroundPond.west, reach}, 0);
    addSlab({aroundPond.east, -reach, reach, reach}, 0);
    addSlab({aroundPond.west, -reach, aroundPond.east, aroundPond.south}, 0);
    addSlab({aroundPond.west, aroundPond.north, aroundPond.east, reach}, 0);
    // Its top lies at the deepest point of the bed, so it never sticks out above the slope that
    // the mesh collider provides.
    addSlab(aroundPond, -layout::pondDepth);
    ground.add<MeshCollider>(kit::meshOf<pondBed>());
}

}  // namespace

float groundHeightAt(Vec3 point) {
    const float fromPond = glm::distance(horizontal(point), layout::pond);
    // Flat at full depth out to 45% of the radius, then a smooth rise to 0 at the shore. Midway up
    // the bank, at 72.5%, it is half as deep.
    return -layout::pondDepth * (1 - smoothStep(layout::pondRadius * 0.45f, layout::pondRadius, fromPond));
}

void addGround(Zoo& zoo) {
    Object& ground = zoo.scene.add("Ground");
    ground.add<MeshRenderer>(kit::meshOf<lawn>(), nullptr, Shadow::Fixed);
    ground.add<Environment>().groundHeight = groundHeightAt;
    addColliders(ground);
    // Starts at the same distance at which the lawn ends.
    addHorizon(zoo.scene, reach);
}

}  // namespace tocalune
