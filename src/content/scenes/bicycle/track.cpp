/*
 * Builds the rideable course out of shapes, colliders and trigger zones. Positions are given as a
 * distance along the track and a distance across it, and course::at turns them into places in the
 * world, so the pieces follow the bends. What is seen mostly goes into the Scenery as plain
 * shapes, while what the bicycle runs into or sets off becomes an object in the Scene. Trigger
 * zones carry a tag by which other code knows them; RideReferee, for one, ends the ride on
 * "Finish" and "Fail".
 */
#include "content/scenes/bicycle/track.h"

#include <array>

#include "content/animations/spin.h"
#include "content/models/kit.h"
#include "content/models/trinkets.h"
#include "content/palette.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/bicycle/course.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/vehicles/bicycle/track_pickups.h"

namespace tocalune {

namespace {

using namespace kit;

// Flat layers lie at slightly different heights so that they don't flicker through each other: the
// road lowest, then its centre line, then whatever covers that line, such as ramp planks and
// finish squares.
constexpr float roadLift = 0.015f;
constexpr float paintLift = 0.035f;
constexpr float overPaint = 0.04f;
// A slab is flat and straight-edged, so this length also decides how smoothly the road follows a
// bend.
constexpr float slabLength = 1.5f;
constexpr Color roadColor = Color::hex(0xE9B97C);

/// A flat four-sided face that looks upward, or failing that, outward as its corners run.
Shape face(const std::array<Vec3, 4>& corners, Color color) {
    // The cross product of the diagonals gives one normal even if the four corners are not quite
    // in a plane. For corners (0,0,0), (0,0,1), (1,0,1), (1,0,0) it is (0,2,0) before scaling,
    // which is straight up. An upright face has no y to decide by, so there the order of the
    // corners settles which way is out.
    Vec3 normal = normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    if (normal.y < 0) normal = -normal;
    Shape shape;
    for (const Vec3& corner : corners) shape.addVertex(corner, normal, color);
    shape.addQuad(0, 1, 2, 3);
    return shape;
}

/// A piece of the track's surface, between two distances along it and two across it.
Shape patch(float from, float to, float left, float right, Color color) {
    // The corners run along the left edge and back along the right, the order for which face gets
    // an upward normal by itself.
    return face({course::at(from, left).position, course::at(to, left).position, course::at(to, right).position,
                 course::at(from, right).position},
                color);
}

Shape placed(const Shape& shape, const course::Place& place) {
    // Turn first, then move: the shape is modelled about its own origin and must rotate there.
    return shape.turned(place.rotation()).at(place.position);
}

void addRoad(Scenery& scenery) {
    constexpr float edge = course::halfWidth;
    constexpr float kerbWidth = 0.5f;
    Shape road;
    // Each distance is worked out from the slab's index instead of being summed up, so rounding
    // errors don't build up. The last slab may reach past the end by less than one slab length.
    for (int slab = 0; course::beginning + slab * slabLength < course::end; ++slab) {
        const float from = course::beginning + slab * slabLength;
        const float to = from + slabLength;
        // The sine sways the blend between 0.05 and 0.55, which gives the surface slow bands of
        // lighter and darker colour.
        const Color surface = lerp(roadColor, palette::path, 0.3f + 0.25f * std::sin(from * 0.45f));
        // Kerbs are teal on straights and coral wherever the track bends, alternating with the
        // panel colour from slab to slab.
        const Color stripe = course::at(from).bend == 0 ? palette::teal : palette::coral;
        const Color kerb = slab % 2 == 0 ? stripe : palette::panel;
        road += (patch(from, to, -edge, edge, surface) + patch(from, to, edge, edge + kerbWidth, kerb) +
                 patch(from, to, -edge - kerbWidth, -edge, kerb))
                    .at(worldUp * roadLift);
        // One slab in three carries a dash, so the centre line is 1.5 units of paint and 3 of gap.
        if (slab % 3 == 0) road += patch(from, to, -0.08f, 0.08f, palette::panel).at(worldUp * paintLift);
    }
    scenery.add(road);
}

/// The ramp between two points of its profile: a stretch of deck and both sides.
Shape rampSection(float halfWidth, Vec2 from, Vec2 to, Color deck, Color sides) {
    // In a profile point x is the distance along the ramp and y the height, so they become z and y
    // here.
    const auto top = [&](Vec2 point, float side) { return Vec3(side * halfWidth, point.y, point.x); };
    // The sides lean outward with height: a deck 2 high has its foot 2 * rampSideRun beyond the
    // deck's edge, and a deck at ground level has no side at all.
    const auto foot = [&](Vec2 point) { return Vec3(halfWidth + point.y * course::rampSideRun, 0, point.x); };
    return face({top(from, -1), top(to, -1), top(to, 1), top(from, 1)}, deck) +
           face({top(from, 1), top(to, 1), foot(to), foot(from)}, sides).paired();
}

void addRamp(Scene& scene, Scenery& scenery, const course::Ramp& ramp) {
    constexpr float plankWidth = 0.5f;
    const Color timber = Color::hex(0xE8963E);
    // Two versions of the ramp are built side by side. The solid one has a single section for each
    // stretch of the profile and becomes the collider; the planks cut the same stretches into
    // boards and are only looked at.
    Shape solid;
    Shape planks;
    int plank = 0;
    for (std::size_t i = 1; i < ramp.profile.size(); ++i) {
        const Vec2 from = ramp.profile[i - 1];
        const Vec2 to = ramp.profile[i];
        solid += rampSection(ramp.halfWidth, from, to, {}, {});
        // Rounding up keeps planks at or below the full width: a stretch 1.2 long gets 3 planks of
        // 0.4.
        const float count = std::ceil((to.x - from.x) / plankWidth);
        // The last stretch of a launching ramp lies beyond the lip, so the bright planks belong to
        // the one before it. With five profile points that is i = 3, which ends at point 3, the
        // same point the jump zone uses below.
        const bool lip = ramp.launches && i + 2 == ramp.profile.size();
        for (float n = 0; n < count; ++n) {
            // The counter runs on across stretches, so the two shades keep alternating where one
            // stretch meets the next.
            const bool odd = ++plank % 2 == 1;
            const Color deck = lip ? (odd ? palette::banana : palette::coral) : timber.lighter(odd ? 0.22f : 0);
            planks += rampSection(ramp.halfWidth, lerp(from, to, n / count), lerp(from, to, (n + 1) / count), deck,
                                  palette::teal);
        }
    }

    const course::Place foot = course::at(ramp.along);
    // Only the planks are lifted, to cover the road's centre line; the collider stays at the
    // foot's own height.
    scenery.add(placed(planks, foot).at(worldUp * overPaint));
    Object& object = scene.add("Ramp", foot.position).setRotation(foot.rotation());
    object.add<MeshCollider>(solid.build());
    if (!ramp.launches) return;
    // A launching ramp needs at least two profile points, or this index would wrap round.
    const Vec2 lip = ramp.profile[ramp.profile.size() - 2];
    // The box is 2 high and centred 1 above the lip, so it stands on the lip and spans the deck's
    // full width.
    Object& jump = object.addChild("Jump", {0, lip.y + 1, lip.x}).setLayer(Layer::Zone);
    jump.tag = "Jump";
    jump.add<BoxCollider>(Vec3(2 * ramp.halfWidth, 2, 1)).setTrigger(true);
}

Object& addZone(Scene& scene, const std::string& name, const course::Place& place) {
    Object& zone = scene.add(name, place.position).setRotation(place.rotation()).setLayer(Layer::Zone);
    // The name doubles as the tag, so renaming a zone changes what other code recognises. The
    // caller still has to add the trigger collider.
    zone.tag = name;
    return zone;
}

// The outline is thinner in the middle than at the rim, 0.07 against 0.12, and the star's depth of
// 0.11 falls between the two. The blank is turned through 90 degrees so that the coin stands on
// edge.
Shape coin() {
    constexpr float radius = 0.36f;
    const Shape blank = lathe({{0, -0.035f},
                               {radius * 0.75f, -0.035f},
                               {radius * 0.8f, -0.06f},
                               {radius, -0.05f},
                               {radius, 0.05f},
                               {radius * 0.8f, 0.06f},
                               {radius * 0.75f, 0.035f},
                               {0, 0.035f}},
                              palette::banana, 12);
    return blank.turned(90, 0, 0) + extrude(starOutline(5, radius * 0.6f, radius * 0.28f), 0.11f, palette::orange);
}

Shape distantCoin() {
    return ellipsoid({0.38f, 0.38f, 0.08f}, palette::banana, 6);
}

/// Coins at even steps along the track, drifting across it or arching over it.
struct CoinRow {
    float from;
    float to;
    // At least 2, since addCoinRow divides by one less than this.
    int count;
    float firstAcross = 0;
    float lastAcross = 0;
    float height = 0;  ///< above the usual, for the whole row
    float arch = 0;    ///< and more in its middle
};

constexpr CoinRow coinRows[] = {
    {12, 22, 4},
    {31, 35, 3, 0, 0, 0.4f, 0.4f},
    {52, 78, 7, -1.5f, 1.5f},
    {101, 107, 4, 0, 0, 1.3f, 0.5f},
    {124, 142, 5, 0, 2},
    {146, 162, 5, 1, -2},
    {170, 192, 6, 1.5f, 1.5f},
    {204, 220, 5},
    {229, 234, 3, 0, 0, 1, 0.5f},
    {256, 282, 7, -2, 2},
    {298.5f, 319.5f, 4, 0, 0, 0.3f},
    {338, 378, 9, 0, 1.5f},
    {404, 444, 9, 0, -1.5f},
    {463, 469, 3, 0, 0, 1.5f, 0.9f},
};

// The row {31, 35, 3, 0, 0, 0.4, 0.4} gives shares of 0, 0.5 and 1, so its coins stand at 31, 33
// and 35 along the track and 1.2, 1.6 and 1.2 high.
void addCoinRow(Scene& scene, const CoinRow& row) {
    constexpr float usualHeight = 0.8f;
    for (int i = 0; i < row.count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(row.count - 1);
        course::Place place = course::at(lerp(row.from, row.to, share), lerp(row.firstAcross, row.lastAcross, share));
        // This replaces the height from course::at, so a row above a ramp has to include the
        // ramp's height in its own.
        place.position.y = usualHeight + row.height + row.arch * std::sin(share * pi);
        Object& pickup = addZone(scene, "Coins", place);
        pickup.add<SphereCollider>(0.6f).setTrigger(true);
        // The zone keeps still and only this child spins. Each coin starts turned a little further
        // than the one before, up to 90 degrees at the row's end, so the row doesn't spin in step.
        Object& piece = pickup.addChild("Coin").setLocalEuler({0, share * 90, 0});
        spinning(piece, &Rotation::y, 150);
        MeshRenderer& look = show(piece, meshOf<coin>());
        look.farMesh = meshOf<distantCoin>();
        look.drawDistance = 70;
    }
}

Shape duck() {
    const Shape head = sphere(0.16f, palette::banana, 8) +
                       ellipsoid({0.08f, 0.03f, 0.1f}, palette::orange, 6).at(0, -0.02f, 0.16f) +
                       sphere(0.025f, palette::ink, 4).at(0.09f, 0.05f, 0.115f).paired();
    return ellipsoid({0.24f, 0.18f, 0.33f}, palette::banana, 8).at(0, 0.1f, 0) + head.at(0, 0.37f, 0.18f);
}

void addPond(Scene& scene, Scenery& scenery) {
    // Water and bank are modelled around a circle of radius 1 and then scaled to the pond's radii
    // together, so the bank's inner edge at 0.98 stays under the water's rim. Ducks and lilies are
    // added after the scaling, which would stretch them.
    const course::Place middle = course::at(course::pond);
    const Vec2 radii = course::pondRadii;
    const Shape water = disc(1, {}, 28).painted([](Vec3 point) {
        // On the unit disc the distance from the centre runs from 0 to 1 and serves directly as
        // the blend, dark in the middle and light at the rim.
        return lerp(palette::water.darker(0.15f), palette::water.lighter(0.3f), glm::length(point));
    });
    const Shape bank = lathe({{1.12f, 0}, {1.06f, 0.07f}, {0.98f, 0.03f}}, palette::stone, 28);
    const Shape lily = disc(0.4f, palette::leaves, 8) + dome(0.13f, palette::pink, 6);
    scenery.add(placed((water.at(0, 0.05f, 0) + bank).scaled(radii.x, 1, radii.y) +
                           duck().turned(0, 140, 0).at(4.5f, 0, 0) + duck().turned(0, 220, 0).at(-5.5f, 0, 0.5f) +
                           lily.at(6.5f, 0.07f, -0.5f) + lily.at(-3.8f, 0.07f, -1),
                       middle));
    for (const float side : {-1.0f, 1.0f}) scenery.place(props::rock(), middle.toWorld({side * (radii.x + 1), 0, 0}));

    // Smaller than the water, as the bicycle's own trigger reaches well beyond its tyres.
    addZone(scene, "Fail", middle).add<BoxCollider>(Vec3(radii.x * 1.6f, 0.3f, radii.y * 0.9f)).setTrigger(true);
    // The sign stands 24 before the pond and 2 beyond the road's edge, turned by 180 degrees to
    // face the oncoming rider.
    const course::Place warning = course::at(course::pond - 24, course::halfWidth + 2);
    addSign(scenery, warning.position, warning.yaw + 180, "Jump! 💦", palette::coral);
}

void addArch(Scenery& scenery, float along, const std::string& text, Color color) {
    constexpr float height = 5.2f;
    constexpr float reach = course::halfWidth + 1.6f;
    constexpr float postRadius = 0.3f;
    const course::Place place = course::at(along);
    // Eight pieces of 0.65 make up the arch's height of 5.2, and the pattern colours them in turn
    // by the same step.
    const Shape post = cylinder(postRadius, 0.65f).row(8, worldUp * 0.65f).patterned([color](Vec3 point) {
        return static_cast<int>(point.y / 0.65f) % 2 == 0 ? color : palette::panel;
    });
    const Shape board = roundedBox({2 * reach + 1, 1.3f, 0.5f}, 0.2f, color, 2).at(0, height, 0);
    scenery.add(placed(
        (post + trinkets::balloons(5, 0.32f, 1.2f).at(0, height + 0.5f, 0)).at(reach, 0, 0).paired() + board, place));
    for (const float side : {-1.0f, 1.0f}) {
        scenery.addPost(place.toWorld({side * reach, 0, 0}), postRadius, height);
        // The board is 0.5 thick, so 0.28 from its middle puts a label just clear of either face.
        // The one on the near side is turned round to be read from there.
        scenery.addLabel(text, place.toWorld({0, height, side * 0.28f}), place.yaw + (side < 0 ? 180 : 0), 1.05f,
                         Color::white());
    }
}

void addFinish(Scene& scene, Scenery& scenery) {
    constexpr int columns = 10;
    constexpr float square = 2 * course::halfWidth / columns;
    for (int i = 0; i < 3 * columns; ++i) {
        const int row = i / columns;
        const float from = course::finish + row * square;
        const float left = i % columns * square - course::halfWidth;
        // Ten columns is an even number, so the index alone would colour every row alike; adding
        // the row shifts the pattern by one. Square 0 is ink, and square 10, the next one along
        // the track, gives 11 and is white.
        const Color color = (i + row) % 2 == 0 ? palette::ink : Color::white();
        scenery.add(patch(from, from + square, left, left + square, color).at(worldUp * overPaint));
    }
    addArch(scenery, course::finish, "🏁 FINISH 🏁", palette::coral);
    Object& line = addZone(scene, "Finish", course::at(course::finish));
    // Much wider than the road and 12 high, so that a bicycle off to the side or in mid-air still
    // sets it off.
    line.add<BoxCollider>(Vec3(2 * course::halfWidth + 8, 12, 1)).setTrigger(true);
    line.add<FinishLine>();
}

}  // namespace

void addTrack(Scene& scene, Scenery& scenery) {
    addRoad(scenery);
    for (const course::Ramp& ramp : course::ramps()) addRamp(scene, scenery, ramp);
    for (const CoinRow& row : coinRows) addCoinRow(scene, row);
    addPond(scene, scenery);
    addArch(scenery, 15, "🍌 START 🍌", palette::teal);
    addFinish(scene, scenery);
}

}  // namespace tocalune
