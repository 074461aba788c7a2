/*
 * Lays out the loop road and everything on and beside it. spotAt turns a distance along the middle
 * line, with an offset to the side, into a position and a heading, and the road surface, start
 * line, ramp, cones and tyre stacks are all placed through it, so a change to the loop's
 * measurements carries them along. The surface, ramp and scenery are fixed, whereas the cones have
 * rigid bodies and a Skittle that throws them up when an ArcadeDrive vehicle touches them.
 * addLoopRoad puts the parts together.
 */
#include <array>

#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/motor_park/arcade_drive.h"
#include "content/scenes/zoo/motor_park/grounds.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/core/random.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/shared/layers.h"

namespace tocalune::motor_park {
namespace {

using namespace kit;

// Two straights and two bends, driven anticlockwise from the west end of the southern straight. Metres.
constexpr Vec3 middle{28.8f, 0, 33.1f};
constexpr float straight = 10;
constexpr float bendRadius = 7;
constexpr float halfWidth = 2.4f;
constexpr float kerbWidth = 0.45f;
// One straight and one bend, about 32 m. The whole lap is twice that, about 64 m.
constexpr float halfLap = straight + pi * bendRadius;

/// A spot on the road, and the way it runs there.
struct Spot {
    Vec3 position;
    // In degrees: 0 runs along +z and 90 along +x.
    float yaw;

    // The turn comes before the move, so the shape turns about its own origin and its +z ends up
    // pointing along the road.
    Shape holding(const Shape& shape) const { return shape.turned(0, yaw, 0).at(position); }
};

/// `along` the middle line, and `outward` from it.
Spot spotAt(float along, float outward = 0) {
    // The second half of the lap is the first one given a half turn about the middle, so just one
    // straight and one bend are worked out. Taking the floor makes distances outside one lap valid
    // as well: -1 is the last metre before the start.
    const float halves = std::floor(along / halfLap);
    const float within = along - halves * halfLap;
    // On the straight the yaw stays at 90. In the bend it falls with the arc covered: at 21 m, 11
    // m into the bend, 11 / 7 radians are about 90 degrees, so the road runs north with a yaw of
    // about 0.
    const float yaw = 90 - toDegrees(std::max(within - straight, 0.0f) / bendRadius);
    // The first term stops at the end of the straight, which is the bend's centre; the second
    // reaches out from there at right angles to the heading. At 0 this gives 5 m west and 7 m
    // south of the middle.
    const Vec3 place = worldRight * (std::min(within, straight) - straight / 2) +
                       euler(0, yaw, 0) * worldRight * (bendRadius + outward);
    return {middle + euler(0, 180 * halves, 0) * place, yaw + 180 * halves};
}

Shape strip(float from, float to, float inner, float outer, Color color) {
    Shape shape;
    // The corners go round the piece in order, and `inner` has to be the smaller offset: swapping
    // the two would reverse the winding of the quad.
    for (const Spot& corner : {spotAt(from, inner), spotAt(to, inner), spotAt(to, outer), spotAt(from, outer)}) {
        shape.addVertex(corner.position, worldUp, color);
    }
    shape.addQuad(0, 1, 2, 3);
    return shape;
}

Shape road() {
    // An even count, so that the kerb colours still alternate where the last piece meets the
    // first. A piece is about 1 m long.
    constexpr int pieces = 64;
    constexpr float length = 2 * halfLap / pieces;
    Shape surface;
    Shape paint;
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = static_cast<float>(piece) * length;
        const float to = from + length;
        const Color kerb = piece % 2 == 0 ? palette::coral : Color::white();
        surface += strip(from, to, -halfWidth, halfWidth, asphalt.darker(0.03f * (1 + std::sin(from * 0.8f)))) +
                   strip(from, to, halfWidth, halfWidth + kerbWidth, kerb) +
                   strip(from, to, -halfWidth - kerbWidth, -halfWidth, kerb);
        // Painting every other piece makes the dashes of the middle line.
        if (piece % 2 == 0) paint += strip(from, to, -0.07f, 0.07f, palette::panel);
    }
    return paint.at(worldUp * paintHeight) + surface.at(worldUp * roadHeight);
}

/// Points along +z.
Shape chevron(Color color) {
    return extrude({{0, 0.45f}, {0.6f, 0}, {0.6f, -0.3f}, {0, 0.15f}, {-0.6f, -0.3f}, {-0.6f, 0}}, 0.004f, color)
        .turned(90, 0, 0);
}

void addStartLine(Scenery& scenery) {
    constexpr float along = 1.5f;
    // This puts the posts 0.3 m outside the kerbs.
    constexpr float reach = halfWidth + kerbWidth + 0.3f;
    constexpr float height = 4.2f;
    const Spot line = spotAt(along);
    const Shape post =
        cylinder(0.16f, height + 0.6f, palette::blue, 8) + sphere(0.26f, palette::banana).at(0, height + 0.7f, 0);
    const Shape banner =
        box({2 * reach, 0.9f, 0.16f}, palette::blue) + chequers(5, 3, 0.26f).at(2.3f, 0, -0.09f).paired().ring(2);
    // Twelve squares of 0.4 span the 4.8 m between the kerbs. The line lies 4 mm above the other
    // paint because its 1.2 m of length overlaps the ends of two dashes.
    scenery.add(line.holding(chequers(12, 3, 0.4f).turned(90, 0, 0).at(worldUp * (paintHeight + 0.004f)) +
                             post.at(reach, 0, 0).paired() + banner.at(worldUp * height)));
    for (const float side : {-1.0f, 1.0f}) {
        scenery.addPost(spotAt(along, side * reach).position, 0.18f, height);
        // The labels float 0.02 m off the two faces of the banner. They are moved along world x,
        // which works because the road runs that way here; on a bend the offset and the yaw would
        // have to follow the line's own.
        scenery.addLabel("GO BANANAS!", line.position + Vec3{side * 0.1f, height, 0}, side * 90, 0.6f, palette::banana)
            .maxWidth = 3;
    }
}

/// Slopes on every side, so that there is no edge to catch on. It is driven along +z.
Shape ramp() {
    constexpr float halfDeck = 1.2f;
    constexpr float sideRun = 0.9f;  // for each metre of height
    // Pairs of distance along the ramp and height. It climbs ever more steeply to 0.7 m at 3 m,
    // runs level for 0.3 m and drops to the ground at 5 m.
    constexpr std::array<Vec2, 7> profile{
        {{0, 0}, {0.8f, 0.1f}, {1.6f, 0.26f}, {2.3f, 0.45f}, {3, 0.7f}, {3.3f, 0.7f}, {5, 0}}};
    Shape shape;
    const auto addFace = [&shape](const std::array<Vec3, 4>& corners, Color color) {
        // The diagonals give the normal, not two edges, because at either end of the ramp the side
        // face has two corners in one place and an edge of no length. The sign is then chosen so
        // that the normal points up.
        const Vec3 normal = normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
        std::uint32_t last = 0;
        for (const Vec3& corner : corners) last = shape.addVertex(corner, normal.y < 0 ? -normal : normal, color);
        // The four corners were added just before, so they are the last four indices.
        shape.addQuad(last - 3, last - 2, last - 1, last);
    };
    const auto top = [](Vec2 point, float x) { return Vec3(x, point.y, point.x); };
    // The side spreads with the height: at 0.7 m its foot is 1.2 + 0.63 = 1.83 m from the centre.
    // At height 0 it meets the deck's edge, which closes the slope to a point.
    const auto foot = [](Vec2 point) { return Vec3(halfDeck + point.y * sideRun, 0, point.x); };
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 from = profile[i - 1];
        const Vec2 to = profile[i];
        addFace({top(from, 0), top(to, 0), top(to, halfDeck), top(from, halfDeck)},
                i % 2 == 0 ? palette::orange : palette::banana);
        addFace({top(from, halfDeck), top(to, halfDeck), foot(to), foot(from)}, palette::teal);
    }
    // The faces above cover the half from x = 0 outward; the mirrored copy supplies the other.
    return shape.paired();
}

void addRamp(Zoo& zoo) {
    // The ramp is straight, so it has to fit on a straight: it covers 1.5 to 6.5 m of the northern
    // one's 10. Set 0.7 m outward, it leaves about 1.27 m of asphalt free on the inner side for
    // driving past.
    const Spot foot = spotAt(halfLap + 1.5f, 0.7f);
    zoo.scenery.add(foot.holding(ramp().at(worldUp * paintHeight)));
    zoo.scene.add("Ramp", foot.position).setLocalEuler({0, foot.yaw, 0}).add<MeshCollider>(meshOf<ramp>());
    for (const float before : {1.0f, 2.2f, 3.4f}) {
        // The arrows lie 0.5 m after and 0.7 and 1.9 m before the start of the straight. The
        // latter two are still in the bend, and spotAt turns them to suit.
        const Spot spot = spotAt(halfLap + 1.5f - before, 0.9f);
        zoo.scenery.add(spot.holding(chevron(palette::banana).at(worldUp * paintHeight)));
    }
}

constexpr float coneHeight = 0.66f;

Shape trafficCone() {
    const auto band = [](float from, float to, Color color) {
        // Neighbouring bands take their radius from the same line, from 0.18 at the base to 0.04
        // at the tip, so they meet without a step.
        const auto radiusAt = [](float share) { return lerp(0.18f, 0.04f, share); };
        return frustum(radiusAt(from), radiusAt(to), (to - from) * coneHeight, color, 8).at(0, from * coneHeight, 0);
    };
    return box({0.42f, 0.07f, 0.42f}, palette::orange.darker(0.15f)).at(0, 0.035f, 0) +
           band(0, 0.42f, palette::orange) + band(0.42f, 0.68f, Color::white()) + band(0.68f, 1, palette::orange);
}

/// Leaps when a vehicle hits it, and so never ends up underneath.
class Skittle : public Behaviour {
private:
    void onContact(const Contact& contact) override {
        const Ref<ArcadeDrive> drive = contact.other.object().get<ArcadeDrive>();
        // Other cones, the ground and whatever else has no ArcadeDrive leave the cone to ordinary
        // physics.
        if (!drive) return;
        RigidBody& body = *object().get<RigidBody>();
        // The size of the speed counts, so that reversing into a cone works too.
        const float vigour = std::abs(drive->speed());
        // A change of velocity, so the cone's mass plays no part. At a speed of 10 the cone gains
        // 5 upward and up to 2 more in a random direction.
        body.addForce((worldUp + 0.4f * random().insideUnitSphere()) * (0.5f * vigour), ForceMode::VelocityChange);
        body.addTorque(random().insideUnitSphere() * vigour, ForceMode::VelocityChange);
    }
};

void addCone(Scene& scene, const Spot& spot) {
    Object& cone = scene.add("Cone", spot.position).setLocalEuler({0, spot.yaw, 0}).setLayer(layers::Vehicle);
    show(cone, meshOf<trafficCone>());
    // The flat box is the foot plate, which lets the cone stand. The capsule is the body, from
    // 0.05 m up to the tip at 0.66 m.
    cone.add<BoxCollider>(Vec3(0.42f, 0.08f, 0.42f), worldUp * 0.04f);
    cone.add<CapsuleCollider>(0.1f, coneHeight - 0.05f, worldUp * (coneHeight / 2 + 0.025f));
    // Skittle uses this body without checking for it, so a cone needs both.
    cone.add<RigidBody>().setMass(3).angularDamping = 1;
    cone.add<Skittle>();
}

void addCones(Scene& scene) {
    constexpr float spacing = 0.7f;
    for (const float row : {0.0f, 1.0f, 2.0f}) {
        // Rows of one, two and three cones make a triangle with its point toward the oncoming
        // vehicle. In the second row `place` is -0.5 and 0.5; halves are exact in floating point,
        // so the last cone is not lost to rounding.
        for (float place = -row / 2; place <= row / 2; ++place) {
            addCone(scene, spotAt(straight - 2.5f + row * spacing, place * spacing - 1));
        }
    }
    // These stand on the middle line of the second bend, 3 m apart, to be steered around.
    for (const float into : {5.0f, 8.0f, 11.0f, 14.0f}) addCone(scene, spotAt(halfLap + straight + into));
}

void addSurroundings(Zoo& zoo) {
    constexpr float verge = halfWidth + kerbWidth + 0.9f;
    Random random(3);
    // The distances form three groups of three, all on the outside of the bends: two in the first
    // and one in the second.
    for (const float along : {14.0f, 15.0f, 16.0f, 25.5f, 26.5f, 27.5f, 45.5f, 46.5f, 47.5f}) {
        addTyreStack(zoo, spotAt(along, verge).position, random.chance(0.5f) ? palette::coral : palette::panel);
    }
    addFlowerBed(zoo.scenery, middle, 1.8f, 2);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 island = middle + worldRight * (side * straight / 2);
        plant(zoo.scenery, props::palmTree(), island, random, 1.25f);
        // Nine steps of 40 degrees close the circle round the palm at the bend's centre. The
        // plants stand 1 to 3 m out, short of the inner kerb at 4.15 m.
        for (int i = 0; i < 9; ++i) {
            const Vec3 around = alongYaw(40.0f * static_cast<float>(i)) * random.range(1, 3);
            plant(zoo.scenery, i % 3 == 0 ? props::fern() : props::flowers(i), island + around, random, 1.2f);
        }
    }
    // Nothing tall, because the camera swings out over the corners.
    for (const Vec3& corner : {Vec3(43.2f, 0, 43.2f), Vec3(41.6f, 0, 43.6f), Vec3(15, 0, 42.8f), Vec3(43.2f, 0, 23)}) {
        plant(zoo.scenery, props::floweringBush(), corner, random, 1.2f);
    }
}

}  // namespace

void addLoopRoad(Zoo& zoo) {
    // Built on the first call and kept for later ones.
    static const Shape surface = road();
    zoo.scenery.add(surface);
    addStartLine(zoo.scenery);
    addRamp(zoo);
    addCones(zoo.scene);
    addSurroundings(zoo);
}

}  // namespace tocalune::motor_park
