/*
 * Models the garage and its forecourt from simple shapes and puts them into the zoo's scenery. The
 * functions that return a Shape make geometry, and the add functions put it in place with its
 * colliders and labels. The building is placed from the doorstep, while the apron and the garden
 * use fixed spots on the ground. The bays painted on the apron are the same constants that the
 * vehicles are parked by, so moving a bay moves both. The loop road also uses chequers and
 * addTyreStack.
 */
#include "content/models/kit.h"
#include "content/models/motor_vehicles.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/motor_park/grounds.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/core/random.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/world_label.h"

namespace tocalune::motor_park {
namespace {

using namespace kit;

constexpr float width = layout::garage.size().x;
constexpr float depth = layout::garage.size().z;
constexpr Vec3 doorstep{layout::garage.centre().x, 0, layout::garage.south};  // the front faces south
constexpr float eaves = 3.3f;
constexpr float rise = 1.7f;  // of the vaulted roof
// The yaw of a label that faces south, toward -z.
constexpr float south = 180;
constexpr Color plaster = Color::hex(0xFFE9BC);

// The building is modelled from its doorstep, with its front toward -z.

Shape vault(float halfWidth, float height, float length, Color color) {
    // The outline is a half circle of radius 1 stretched to the wanted half width and height, so a
    // roof can be flatter than it is wide.
    std::vector<Vec2> outline;
    for (const Vec3& point : arc(1, 0, 180, 13)) outline.emplace_back(point.x * halfWidth, point.y * height);
    return extrude(outline, length, color);
}

Shape roof() {
    constexpr int bands = 6;
    // Six bands share the depth plus 0.5, so they reach 0.25 beyond the walls at the front and at
    // the back. The plaster vault beneath is 0.6 longer than the walls, so it stands 0.05 proud of
    // the bands at either end and shows as the gable.
    constexpr float bandLength = (depth + 0.5f) / bands;
    Shape all = vault(width / 2, rise - 0.3f, depth + 0.6f, plaster).at(0, 0, depth / 2);
    for (int band = 0; band < bands; ++band) {
        all +=
            vault(width / 2 + 0.35f, rise, bandLength, band % 2 == 0 ? palette::coral : palette::coral.lighter(0.25f))
                .at(0, 0.01f, (static_cast<float>(band) + 0.5f) * bandLength - 0.25f);
    }
    return all.at(0, eaves, 0);
}

Shape rollerDoor(Color color) {
    constexpr Vec2 size{2.7f, 2.4f};
    constexpr int slats = 6;
    constexpr float slat = size.y / slats;
    const Shape frame =
        roundedBox({size.x + 0.36f, size.y + 0.2f, 0.14f}, 0.06f, palette::panel).at(0, size.y / 2 + 0.08f, 0);
    // Six slats of 0.4 make up the door's 2.4. The row starts at its first slat, so it is raised
    // by half a slat below to rest on the ground.
    const Shape shutter = roundedBox({size.x, slat, 0.14f}, 0.05f, color).row(slats, worldUp * slat);
    const Shape panes = box({0.5f, 0.24f, 0.04f}, palette::sky.lighter(0.6f)).at(-0.8f, 0, 0).row(3, {0.8f, 0, 0});
    // The panes sit 4.5 slats up, at 1.8, which is the middle of the fifth slat. Their depth of
    // -0.11 is the shutter's front face, so half of their thickness stands out of it.
    return frame + shutter.at(0, slat / 2, -0.04f) + panes.at(0, 4.5f * slat, -0.11f) +
           capsule({-0.2f, 0.6f, -0.14f}, {0.2f, 0.6f, -0.14f}, 0.035f, palette::steel, 5);
}

// Turned to face +x, for the east wall. The building pairs it to get the west wall's as well.
Shape porthole() {
    return (disc(0.55f, palette::sky.lighter(0.4f), 14) + torus(0.55f, 0.08f, palette::teal, 14, 4)).turned(0, 0, -90);
}

Shape building() {
    const Shape walls = box({width, eaves, depth}, plaster).at(0, eaves / 2, depth / 2) +
                        box({width + 0.08f, 0.7f, depth + 0.08f}, palette::teal).at(0, 0.35f, depth / 2);
    const Shape board = roundedBox({4, 1, 0.16f}, 0.08f, palette::blue).at(0, eaves + 0.55f, -0.34f);
    return walls + roof() + board + chequers(38, 2, 0.2f).at(0, eaves - 0.3f, -0.02f) +
           rollerDoor(palette::banana).at(-1.8f, 0, -0.02f) +
           rollerDoor(palette::blue.lighter(0.2f)).at(1.8f, 0, -0.02f) +
           porthole().at(width / 2 + 0.02f, 1.9f, 1.4f).row(2, {0, 0, 2.2f}).paired() +
           motorWheel().turned(0, 90, 0).scaled(2.6f).at(0, eaves + rise + 0.55f, 0.3f);
}

Shape fuelPump() {
    const Shape cabinet = roundedBox({0.7f, 1.5f, 0.5f}, 0.14f, palette::coral, 2).at(0, 0.85f, 0) +
                          roundedBox({1, 0.16f, 0.8f}, 0.05f, palette::stone).at(0, 0.06f, 0);
    const Shape hose = tube({{0.34f, 1.3f, 0}, {0.6f, 1, 0}, {0.56f, 0.4f, -0.08f}, {0.42f, 0.9f, -0.14f}}, {0.035f},
                            palette::ink, 5) +
                       capsule({0.42f, 0.9f, -0.14f}, {0.38f, 1.1f, -0.14f}, 0.05f, palette::banana, 5);
    return cabinet + hose + roundedBox({0.48f, 0.5f, 0.54f}, 0.04f, palette::panel).at(0, 1.15f, 0) +
           sphere(0.22f, palette::banana).at(0, 1.78f, 0);
}

void addFuelPump(Scenery& scenery, Vec3 foot) {
    scenery.add(fuelPump().at(foot));
    // The box is centred 1 above the foot and is 2 tall, so it ends level with the top of the
    // globe at 1.78 + 0.22.
    scenery.addBox(foot + worldUp, {0.8f, 2, 0.6f});
    // The panel's front is at -0.27, and the label floats 0.01 before it so that the two do not
    // share a plane.
    scenery.addLabel("🍌", foot + Vec3{0, 1.15f, -0.28f}, south, 0.38f, {});
}

Shape bayMarking(const Bay& bay) {
    constexpr float line = 0.1f;
    // The paint keeps inside the bay: the car's 4.6 by 2.9 gives a frame of 3.8 by 2.6.
    const Vec2 size{bayLength - 0.8f, bay.width - 0.3f};
    const Shape sides = slab({size.x, line}, palette::banana).at(0, 0, size.y / 2).ring(2);
    // The closing line is at the -x end. The +x end stays open, since that is the way the parked
    // vehicles face.
    return (sides + slab({line, size.y + line}, palette::banana).at(-size.x / 2, 0, 0)).at(bay.centre);
}

void addApron(Scenery& scenery) {
    constexpr float tile = 2;
    constexpr Vec3 firstTile{6.4f, apronHeight, 22.7f};
    constexpr int rows = 5;
    // A fixed seed, so that the tiles keep their shades from one run to the next.
    Random random(5);
    for (int row = 0; row < rows; ++row) {
        // The rows in front of the bays run on to the road.
        const int columns = row == 0 ? 5 : row < 4 ? 9 - row : 5;
        // The rows hold 5, 8, 7, 6 and 5 tiles. The longer ones reach in under the bend of the
        // road, which hides their ends because roadHeight is above apronHeight.
        for (int column = 0; column < columns; ++column) {
            const Color color = asphalt.lighter(random.range(0.2f, 0.28f));
            scenery.add(slab(Vec2(tile), color).at(firstTile + Vec3(column, 0, row) * tile));
        }
    }
    scenery.add((bayMarking(carBay) + bayMarking(bikeBay)).at(worldUp * paintHeight));
}

void addGarden(Scenery& scenery) {
    Random random(9);
    // The trees and the bushes draw on one generator in turn, so a plant added ahead of others can
    // change how those after it turn out.
    for (const Vec3& foot : {Vec3(7, 0, 41), Vec3(11.5f, 0, 42.3f)}) plant(scenery, props::roundTree(), foot, random);
    for (const float x : {6.0f, 8.2f, 10.4f, 12.4f}) plant(scenery, props::floweringBush(), {x, 0, 38}, random);
    scenery.place(props::lamp(), {5.6f, 0, 22.4f});
    addBunting(scenery, {5.6f, props::lampHook, 22.4f}, doorstep + Vec3{-width / 2, eaves - 0.1f, 0});
}

}  // namespace

Shape slab(Vec2 size, Color color) {
    return quad(size, color).turned(90, 0, 0);
}

Shape chequers(int columns, int rows, float side) {
    Shape board;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // The square at column 0, row 0 is dark, and the colour changes with each step along
            // either axis.
            board += quad(Vec2(side), (column + row) % 2 == 0 ? palette::ink : Color::white())
                         .at(Vec3(column, row, 0) * side);
        }
    }
    // Squares are laid out from the first one's centre, so the board has to be brought back to the
    // middle. For 38 by 2 squares of 0.2 the centre is at 3.7 by 0.1.
    return board.at(-board.bounds().centre());
}

void addTyreStack(Zoo& zoo, Vec3 foot, Color color) {
    constexpr float height = 0.28f;
    const auto tyre = [](Color rubber) { return torus(0.32f, height / 2 + 0.01f, rubber, 9, 4).at(0, height / 2, 0); };
    // The dark tyres lie at 0 and 0.56, and the painted one fills the gap at 0.28. The tubes are
    // slightly thicker than that spacing, so the tyres press into each other and no slit shows.
    zoo.scenery.add(
        (tyre(Color::hex(0x3A3D46)).row(2, worldUp * 2.0f * height) + tyre(color).at(0, height, 0)).at(foot));
    // The post begins 0.4 below the foot and is 1.34 tall, so it ends 0.94 above it, a little over
    // the 0.84 of the stack.
    zoo.scenery.addPost(foot - worldUp * 0.4f, 0.45f, 3 * height + 0.5f);
}

void addGarage(Zoo& zoo) {
    Scenery& scenery = zoo.scenery;
    scenery.add(building().at(doorstep));
    // One box stands for the walls and ends at the eaves. The roof, the board and the wheel are
    // above it.
    scenery.addBox(doorstep + Vec3{0, eaves / 2, depth / 2}, {width + 0.1f, eaves, depth + 0.3f});
    scenery.addLabel("GARAGE", doorstep + Vec3{0, eaves + 0.55f, -0.44f}, south, 0.85f, Color::white());
    zoo.scene.add("Garage", doorstep).add<MapMarker>("🚗");

    addApron(scenery);
    addFuelPump(scenery, doorstep + Vec3{4.3f, 0, -1.2f});
    addTyreStack(zoo, doorstep + Vec3{-3.5f, 0, -0.8f}, palette::banana);
    addGarden(scenery);
}

}  // namespace tocalune::motor_park
