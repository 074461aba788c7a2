/*
 * Surrounds the track with a round lawn, a closed boundary, plants, signs and a few figures. What
 * stands still is merged into the Scenery; the windmill's sails and the onlookers move, so they
 * become objects of the scene. Places come from the park's centre or from metres along the course,
 * and the trees ask the course how near the track is. One random sequence runs through boundary,
 * trees and verges in turn, so a change in one can shift what is planted after it.
 */
#include "content/scenes/bicycle/park.h"

#include <array>

#include "content/animations/monkey_clips.h"
#include "content/animations/spin.h"
#include "content/models/kit.h"
#include "content/models/monkey_figure.h"
#include "content/palette.h"
#include "content/scenery/furniture.h"
#include "content/scenery/horizon.h"
#include "content/scenery/plants.h"
#include "content/scenes/bicycle/course.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/graphics/environment.h"
#include "game/shared/layers.h"

namespace tocalune {

namespace {

using namespace kit;

constexpr float lawnRadius = course::parkRadius + 8;
constexpr float verge = course::halfWidth + 1.4f;  // where things stand beside the track
constexpr Vec3 windmillFoot{34, 0, 36};
constexpr Vec3 bigBeds[] = {{51.8f, 0, -39}, {65.8f, 0, -6}, {97, 0, -33}, {98, 0, 20}};

Color grassAt(Vec3 point) {
    // The sign picks the tint and the size its strength, so both tints fade to plain grass where
    // the sign changes and no edge shows.
    const float patches = std::sin(point.x * 0.17f + 2 * std::sin(point.z * 0.11f)) * std::sin(point.z * 0.21f);
    return lerp(palette::grass, patches > 0 ? Color::hex(0xA4DC5C) : Color::hex(0x56B04A), std::abs(patches));
}

void addLawn(Scenery& scenery) {
    constexpr float tile = 6;
    constexpr int reach = static_cast<int>(lawnRadius / tile) + 1;
    Shape lawn;
    for (int column = -reach; column < reach; ++column) {
        for (int row = -reach; row < reach; ++row) {
            const Vec3 corner = Vec3(column, 0, row) * tile;
            // Drops the corners of the square: a tile stays if its middle is within 95 m of the
            // centre.
            if (glm::length(corner + Vec3(tile, 0, tile) / 2.0f) > lawnRadius + tile / 2) continue;
            std::uint32_t last = 0;
            for (const Vec3& step : {Vec3{}, worldRight, worldRight + worldForward, worldForward}) {
                const Vec3 point = course::parkCentre + corner + step * tile;
                // The grass lies 0.02 below the top of the collider, which is at height 0, and so
                // leaves room for flat things over it.
                last = lawn.addVertex(point - worldUp * 0.02f, worldUp, grassAt(point));
            }
            lawn.addQuad(last - 3, last - 2, last - 1, last);
        }
    }
    scenery.add(lawn);
    scenery.addBox(course::parkCentre - worldUp, {2 * lawnRadius, 2, 2 * lawnRadius});
}

Vec3 fromCentre(float yaw, float distance) {
    return course::parkCentre + alongYaw(yaw) * distance;
}

void addBoundary(Scenery& scenery, Random& random) {
    constexpr int sides = 48;
    constexpr float step = 360.0f / sides;
    // Hops add up, so there is a lid too.
    constexpr float ceiling = 16;
    scenery.addBox(course::parkCentre + worldUp * ceiling, {2 * lawnRadius, 2, 2 * lawnRadius})
        .setLayer(layers::Barrier);
    for (int side = 0; side < sides; ++side) {
        const float yaw = side * step;
        const Vec3 from = fromCentre(yaw, course::parkRadius);
        const Vec3 to = fromCentre(yaw + step, course::parkRadius);
        addFence(scenery, from, to, 1.1f, palette::panel);
        // Each wall is about 11 m long plus 1, so that neighbours overlap at the corners. Half of
        // its 32 m is below ground, and the top meets the lid.
        scenery.addBox(lerp(from, to, 0.5f), {glm::distance(from, to) + 1, 2 * ceiling, 0.4f}, yaw + step / 2)
            .setLayer(layers::Barrier);
        plant(scenery, side % 3 == 0 ? props::roundTree() : props::pineTree(), fromCentre(yaw, course::parkRadius + 4),
              random, 1.6f);
    }
}

// Asked for trees and verge plants alike. The radii are measured to a plant's foot, so a wide
// crown can still reach in.
bool isClearing(Vec3 point) {
    const auto within = [point](Vec3 centre, float radius) { return glm::distance(point, centre) < radius; };
    return within(windmillFoot, 9) || within(course::at(course::pond).position, 13) ||
           within(course::at(course::finish).position, 11) ||
           std::ranges::any_of(bigBeds, [&](Vec3 bed) { return within(bed, 7); });
}

// The kind of tree changes along the way, so that each stretch looks its own.
void addTrees(Scenery& scenery, Random& random) {
    constexpr float spacing = 9;
    constexpr float groveLength = 84;
    const std::array groves{&props::roundTree(), &props::blossomTree(), &props::palmTree(),
                            &props::pineTree(),  &props::goldenTree(),  &props::blossomTree()};
    constexpr int reach = static_cast<int>(course::parkRadius / spacing);
    for (int column = -reach; column <= reach; ++column) {
        for (int row = -reach; row <= reach; ++row) {
            // Braces draw x before z, which parentheses would not promise. Both are drawn before
            // the tests, so a skipped spot uses up its draws too.
            const Vec3 offset{(column + random.range(-0.4f, 0.4f)) * spacing, 0,
                              (row + random.range(-0.4f, 0.4f)) * spacing};
            const Vec3 foot = course::parkCentre + offset;
            // The cheap test goes first, since distanceFrom searches the whole course.
            if (glm::length(offset) > course::parkRadius - 3 || course::distanceFrom(foot) < verge + 2.5f ||
                isClearing(foot))
                continue;
            // Progress ends at 494, so the last index is 5 and fits the six groves; a course of
            // 504 m or more would run past them. At 200 m it is 2, the palms.
            const auto grove = static_cast<std::size_t>(std::max(course::progressAt(foot), 0.0f) / groveLength);
            plant(scenery, random.chance(0.7f) ? *groves[grove] : props::roundTree(), foot, random, 1.3f);
        }
    }
}

void addVerges(Scenery& scenery, Random& random) {
    constexpr float spacing = 2.2f;
    for (int i = 0; i * spacing < course::end; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // Plants stand 5.4 to 7.5 m from the middle of the track, and addTrees keeps its trees at
        // least about 7.5 m away.
        const Vec3 foot = course::at(i * spacing, side * (verge + random.range(0.4f, 2.5f))).position;
        if (isClearing(foot)) continue;
        // The test for 7 comes first, so plant 35 is a flowering bush. The number given to flowers
        // changes every 12 steps, or 26.4 m.
        const Prop& prop = i % 7 == 0 ? props::floweringBush() : i % 5 == 0 ? props::bush() : props::flowers(i / 12);
        plant(scenery, prop, foot, random, 1.4f);
    }
}

/// A board with an arrow that points to +x, seen from -z.
Shape bendMarker() {
    // The outline is notched at the back, so extrude must cope with one that is not convex. It is
    // thicker than the board, or its face would be buried.
    const Shape arrow = extrude({{-0.3f, -0.32f}, {0, -0.32f}, {0.32f, 0}, {0, 0.32f}, {-0.3f, 0.32f}, {0.02f, 0}},
                                0.14f, palette::panel);
    return cylinder(0.05f, 1, palette::wood, 5) + (box({1.1f, 0.9f, 0.11f}, palette::coral) + arrow).at(0, 1.4f, 0);
}

void addBendMarkers(Scenery& scenery) {
    constexpr float spacing = 7;
    const Shape marker = bendMarker();
    for (int i = 0; i * spacing < course::finish; ++i) {
        const float bend = course::at(i * spacing).bend;
        if (bend == 0) continue;
        const float inward = bend > 0 ? 1 : -1;
        const course::Place place = course::at(i * spacing, -inward * verge);
        // Markers stand on the outside of the bend. For a left bend the negative scale mirrors the
        // arrow. The face looks back at the riders, turned 35 degrees in towards the track.
        scenery.add(marker.scaled(inward, 1, 1).turned(0, place.yaw - inward * 35, 0).at(place.position));
    }
}

void addBuntingGates(Scenery& scenery) {
    constexpr float height = 4.8f;
    const Shape pole = cylinder(0.08f, height, palette::panel, 6) + sphere(0.17f, palette::banana, 6).at(0, height, 0);
    for (const float along : {42, 87, 118, 168, 200, 246, 290, 328, 391, 450}) {
        const Vec3 left = course::at(along, -verge).position;
        const Vec3 right = course::at(along, verge).position;
        scenery.add(pole.at(left) + pole.at(right));
        addBunting(scenery, left + worldUp * (height - 0.2f), right + worldUp * (height - 0.2f));
    }
    for (const float along : {36, 90, 114, 208, 244, 300, 318}) {
        const course::Place place = course::at(along, -verge - 1.5f);
        // Benches stand left of the track, so adding 90 degrees turns their front, +z, to the
        // right, towards it.
        scenery.place(props::bench(), place.position, place.yaw + 90);
        scenery.place(props::lamp(), place.toWorld({0, 0, 1.8f}));
    }
}

Shape windmillSails() {
    const Shape sail = box({0.18f, 0.15f, 5.6f}, palette::wood).at(0, 0, 2.8f) +
                       box({1.2f, 0.06f, 4.2f}, palette::panel).at(0.68f, 0, 3.4f);
    // The sails are ringed flat about the vertical; the turn sets them upright, with their axis
    // along z, about which addWindmill spins them.
    return (sail.ring(4) + sphere(0.45f, palette::coral, 8)).turned(90, 0, 0);
}

void addWindmill(Scene& scene, Scenery& scenery) {
    constexpr float height = 9;
    constexpr float radius = 3;
    constexpr float yaw = 225;
    const Shape tower = frustum(radius, 1.9f, height, palette::panel, 12) +
                        cone(2.5f, 2.8f, palette::coral, 12).at(0, height, 0) +
                        roundedBox({1.3f, 2.3f, 0.5f}, 0.2f, palette::teal).at(0, 1.1f, 2.7f) +
                        sphere(0.5f, palette::sky, 8).at(0, 4.6f, 2.15f).ring(4) +
                        rod({0, height - 0.5f, 0}, {0, height - 0.5f, radius}, 0.2f, palette::wood);
    scenery.add(tower.turned(0, yaw, 0).at(windmillFoot));
    scenery.addPost(windmillFoot, radius, height);
    // Has the same foot and yaw as the merged tower, or the sails would leave the end of their
    // rod.
    Object& mill = scene.add("Windmill", windmillFoot).setLocalEuler({0, yaw, 0});
    spinning(addPart(mill, "Sails", meshOf<windmillSails>(), {0, height - 0.5f, radius}), &Rotation::z, 25);
}

void addOnlookers(Scene& scene, Scenery& scenery) {
    const std::pair<float, float> spots[] = {
        {11, 1}, {course::finish + 3, -1}, {course::finish + 4, 1}, {course::finish + 7, -1}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        const auto [along, side] = spots[i];
        const course::Place place = course::at(along, side * (verge + 0.4f));
        // On the right, where side is 1, taking 130 from the yaw faces the fan left and back down
        // the track, towards those who come.
        Object& fan =
            scene.add("Onlooker", place.position).setLocalEuler({0, place.yaw - side * 130, 0}).setLocalScale(1.3f);
        addMonkeyFigure(fan, monkeyDolls[(i + 1) % monkeyDolls.size()]);
        fan.add<Animator>(monkey_clips::livelyGraph(i % 2 == 0 ? monkey_clips::wave() : monkey_clips::cheer()));
        scenery.addPost(place.position, 0.3f, 1.5f);
    }
}

}  // namespace

void addPark(Scene& scene, Scenery& scenery) {
    Random random(8);
    scene.add("Environment").add<Environment>().groundHeight = course::groundHeightAt;
    addHorizon(scene, lawnRadius, course::parkCentre);
    addLawn(scenery);
    addBoundary(scenery, random);
    addTrees(scenery, random);
    addVerges(scenery, random);
    addBendMarkers(scenery);
    addBuntingGates(scenery);
    for (int i = 0; const Vec3& bed : bigBeds) addFlowerBed(scenery, bed, 3, i++);
    addWindmill(scene, scenery);
    addOnlookers(scene, scenery);
}

}  // namespace tocalune
