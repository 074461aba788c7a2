/*
 * Furnishes the ground between the attractions with a checked floor, a row of lamps, three booths,
 * a bench, a bin and plants. Everything goes into the scenery as fixed pieces. The floor consists
 * of three plots whose tiles follow one common grid, so that they read as a single surface.
 */
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "content/scenes/zoo/layout.h"
#include "engine/core/random.h"
#include "engine/graphics/world_label.h"

namespace tocalune {
namespace {

using namespace kit;
using layout::Plot;

// Each plot's sides are whole numbers of tiles: 14 by 6, 8 by 5 and 8 by 2. The plots also lie
// whole tiles apart. Keep both when moving an edge, or the pattern breaks at the seams.
constexpr float tileSide = 1.75f;  // metres
constexpr Plot square{-22.75f, 21.7f, 1.75f, 32.2f};
constexpr Plot backCourt{-21, 32.2f, -7, 40.95f};
constexpr Plot queue{-36.75f, 21.7f, -22.75f, 25.2f};

constexpr Vec3 boothSize{1.9f, 2.2f, 1.5f};

Shape checkedFloor(const Plot& plot) {
    constexpr Color light = Color::hex(0xFFEFD2);
    constexpr Color dark = Color::hex(0xF7BFA8);
    // One tile with its corner at the origin, 8 mm above the ground. The court's lowest paint, at
    // 12 mm, lies just over it.
    const Shape tile = quad(Vec2(tileSide)).turned(90, 0, 0).at(tileSide / 2, 0.008f, tileSide / 2);
    Shape floor;
    // Rounded, because the division may come out a little below the whole number and would then
    // lose a row.
    for (int row = 0; row < std::lround(plot.size().z / tileSide); ++row) {
        for (int column = 0; column < std::lround(plot.size().x / tileSide); ++column) {
            const Vec3 corner = Vec3(plot.west, 0, plot.south) + Vec3(column, 0, row) * tileSide;
            // Counted from the square's corner and not from the plot's own, so that the colours
            // carry on across the seams. The back court's first tile is 1 + 6 = 7 steps away and
            // so dark. West of the square the count is negative; an odd one gives -1, which is
            // still not 0.
            const bool even = std::lround((corner.x - square.west + corner.z - square.south) / tileSide) % 2 == 0;
            floor += tile.painted(even ? light : dark).at(corner);
        }
    }
    return floor;
}

/// Its hatch faces +z.
Shape booth(Color color) {
    const float front = boothSize.z / 2;
    const Shape roof = lathe({{0, 0}, {1.5f, 0}, {1.5f, 0.22f}, {0.5f, 0.7f}, {0, 1.15f}}, {}, 12);
    return box(boothSize, color).at(0, boothSize.y / 2, 0) +
           box({1.5f, 0.8f, 0.04f}, color.darker(0.55f)).at(0, 1.5f, front) +
           box({1.7f, 0.07f, 0.4f}, palette::panel).at(0, 1.07f, front + 0.1f) +
           box({1.6f, 0.5f, 0.04f}, palette::panel).at(0, 0.62f, front) +
           roof.patterned(gores(12, color, palette::panel)).at(0, boothSize.y, 0);
}

void addBooth(Scenery& scenery, Vec3 foot, float yaw, Color color, const std::string& title, const std::string& wares) {
    // The panels' faces are 0.02 m in front of the wall, so 0.035 keeps the writing 0.015 m clear
    // of them.
    const Vec3 front = foot + alongYaw(yaw) * (boothSize.z / 2 + 0.035f);
    scenery.add(booth(color).turned(0, yaw, 0).at(foot));
    scenery.addBox(foot + worldUp * (boothSize.y / 2), boothSize, yaw);
    // The heights of the two labels follow the panel and the hatch in booth(): 0.62 is the panel's
    // middle, and 1.42 lies within the hatch, which runs from 1.1 to 1.9.
    scenery.addLabel(title, front + worldUp * 0.62f, yaw, 0.36f, palette::ink).maxWidth = 1.45f;
    scenery.addLabel(wares, front + worldUp * 1.42f, yaw, 0.52f, {}).maxWidth = 1.4f;
}

/// Lamps with bunting from each to the next.
void addLampRow(Scenery& scenery, const std::vector<Vec3>& feet) {
    const Vec3 hook = worldUp * props::lampHook;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        scenery.place(props::lamp(), feet[i]);
        // The first lamp has none before it, so four lamps get three lengths of bunting.
        if (i > 0) addBunting(scenery, feet[i - 1] + hook, feet[i] + hook);
    }
}

void addGreenery(Scenery& scenery) {
    // The fixed seed gives the same planting each time the zoo is built.
    Random random(21);
    for (const Vec3& foot : {Vec3(0, 0, 42.5f), Vec3(-14, 0, 43.4f), Vec3(-22.5f, 0, 42.8f)}) {
        plant(scenery, props::blossomTree(), foot, random);
    }
    for (const Vec3& spot : {Vec3(0.8f, 0, 33.6f), Vec3(1, 0, 39), Vec3(-19.5f, 0, 43.5f), Vec3(-42.5f, 0, 24)}) {
        plant(scenery, props::floweringBush(), spot, random);
    }
    addFlowerBed(scenery, {-2.6f, 0, 33.6f}, 0.9f, 2);
    addFlowerBed(scenery, {-0.6f, 0, 36.4f}, 1.1f, 0);
    addFlowerBed(scenery, {-38.4f, 0, 23.4f}, 0.9f, 3);
}

}  // namespace

void addMidway(Scenery& scenery) {
    scenery.add(checkedFloor(square) + checkedFloor(backCourt) + checkedFloor(queue));
    addLampRow(scenery, {{1.2f, 0, 31.7f}, {-5.8f, 0, 31.7f}, {-14.2f, 0, 31.7f}, {-22.2f, 0, 31.7f}});
    // Yaw 180 faces south, so all three booths look roughly that way, each turned a little aside.
    addBooth(scenery, {-27.5f, 0, 24.85f}, 150, palette::coral, "Tickets", "🎫 🎢");
    addBooth(scenery, {-19.4f, 0, 39.8f}, 165, palette::pink, "Ice cream", "🍦 🍨");
    addBooth(scenery, {-15.8f, 0, 40}, 190, palette::orange, "Popcorn", "🍿 🥨");
    scenery.place(props::bench(), {-20.4f, 0, 35.5f}, 90);
    scenery.place(props::bin(), {-20.4f, 0, 34}, 90);
    addGreenery(scenery);
}

}  // namespace tocalune
