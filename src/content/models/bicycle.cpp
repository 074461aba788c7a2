/*
 * Builds the bicycle's pieces from simple solids. Most are laid out where they stand on the whole
 * bicycle, using the points below, and then shifted by minus their pivot, so neighbouring pieces
 * meet when each is placed at its pivot. The frame and fittings keep the bicycle's own origin,
 * while crank, pedal, wheel and tread are made directly around theirs. Moving a shared point
 * therefore changes several pieces at once.
 */
#include "content/models/bicycle.h"

#include "content/models/kit.h"
#include "content/models/liveries.h"
#include "content/palette.h"

namespace tocalune::bicycle {

namespace {

using namespace kit;

constexpr Color paint = palette::coral;
constexpr Color chrome = Color::hex(0xDDE4EC);
constexpr Color rubber = Color::hex(0x3A3D46);
constexpr float tyreThickness = 0.05f;

constexpr Vec3 frontHub{0, wheelRadius, 0.515f};
constexpr Vec3 rearHub{0, wheelRadius, -wheelBase / 2};
constexpr Vec3 headTop{0, 0.84f, 0.42f};
constexpr Vec3 headBottom{0, 0.7f, 0.44f};
constexpr Vec3 seatCollar = saddle + Vec3{0, -0.12f, 0.045f};
// Fork legs and stays stand this far from the middle, outside the tyre, which reaches 0.05 to each
// side.
constexpr Vec3 besideWheel{0.075f, 0, 0};

/// Stands a shape that lies flat on its edge, as a wheel.
Shape onEdge(const Shape& flat) {
    return flat.turned(0, 0, 90);
}

// Angles start at the front and rise over the top, so 90 is straight above the hub and larger ones
// lie behind it.
Shape mudguard(Vec3 hub, float fromDegrees, float toDegrees) {
    const Shape strip = tube(arc(wheelRadius + 0.085f, fromDegrees, toDegrees, 4), {0.016f}, palette::banana, 4, 2);
    // The stretch comes before the turn, while z is still the strip's width: 0.016 becomes 0.064
    // to each side, wider than the tyre.
    return strip.scaled(1, 1, 4).turned(0, -90, 0).at(hub);
}

Shape pennant() {
    const Vec3 foot = rearHub + Vec3{-0.1f, 0.3f, -0.15f};
    const Vec3 top = foot + Vec3{-0.16f, 0.62f, -0.25f};
    const Shape flag = extrude({{0, 0}, {0, -0.17f}, {-0.26f, -0.09f}}, 0.008f, palette::teal).turned(0, -50, 0);
    return rod(foot, top, 0.008f, chrome, 4) + flag.at(top) + sphere(0.022f, palette::banana, 6).at(top);
}

Shape basket() {
    // The outline goes up the outside, over the rim and back to the axis at 0.1, which forms the
    // raised floor that the bananas rise from.
    const Shape wicker =
        lathe({{0, 0}, {0.1f, 0}, {0.135f, 0.15f}, {0.115f, 0.15f}, {0, 0.1f}}, palette::wood.lighter(0.25f), 8);
    const Shape banana =
        tube(arc(0.11f, 100, 200, 3), {0.012f, 0.03f, 0.012f}, palette::banana, 5, 2).at(0.07f, 0.15f, 0);
    return (wicker + banana.ring(3)).scaled(1.25f, 1, 0.9f).at(0, 0.78f, 0.57f) +
           rod(headTop, {0, 0.87f, 0.5f}, 0.015f, chrome);
}

}  // namespace

Shape frame() {
    return underLivery(capsule(crankAxle, seatCollar, 0.03f, {}, 6) + capsule(headBottom, headTop, 0.04f) +
                       tube({crankAxle, {0, 0.42f, 0.14f}, headBottom}, {0.038f}) +
                       tube({seatCollar, {0, 0.55f, 0.08f}, headTop - worldUp * 0.03f}, {0.028f}));
}

Shape fittings() {
    const Shape seat =
        rod(seatCollar, saddle, 0.018f, chrome) + ellipsoid({0.12f, 0.04f, 0.15f}, palette::ink, 8).at(saddle);
    const Shape reflector =
        ellipsoid({0.045f, 0.035f, 0.02f}, Color::hex(0xFF2E3C), 6).at(rearHub + Vec3{0, 0.25f, -0.33f});
    return seat + mudguard(rearHub, 60, 150) + reflector + pennant();
}

// Everything that steers but does not slide with the suspension, including the upper fork tubes.
// These end 0.55 of the way to the hub.
Shape handlebar() {
    const Vec3 clamp = headTop + Vec3{0, 0.05f, -0.005f};
    const Vec3 gripStart = rightGrip - Vec3{0.06f, 0, -0.01f};
    const Shape half =
        tube({clamp, clamp + Vec3{0.08f, 0.02f, -0.01f}, {0.14f, 0.985f, 0.35f}, gripStart}, {0.018f}, chrome, 5, 2) +
        capsule(gripStart, rightGrip + Vec3{0.08f, 0, -0.015f}, 0.028f, palette::teal, 6) +
        rod(headBottom + besideWheel, lerp(headBottom, frontHub, 0.55f) + besideWheel, 0.017f, chrome);
    const Shape crown = capsule(headBottom - besideWheel, headBottom + besideWheel, 0.026f, chrome, 6);
    const Shape bell = dome(0.04f, palette::banana, 8).at(-0.16f, 1.01f, 0.35f);
    return (half.paired() + rod(headTop, clamp, 0.022f, chrome) + crown + bell + basket()).at(-steeringPivot);
}

Shape lowerFork() {
    // Starts at 0.4 of the way, so it overlaps the thinner upper tube by about 0.06 at rest. That
    // overlap is what hides a gap when the fork extends.
    const Shape leg = capsule(lerp(headBottom, frontHub, 0.4f), frontHub, 0.026f, paint, 6).at(besideWheel);
    // The guard is squashed while heights still count from the ground, which lowers its top from
    // 0.705 to 0.684. Taking off the resting offset as well puts the piece back where it was drawn
    // once the physics holds the fork at rest.
    return (leg.paired() + mudguard(frontHub, 50, 135).scaled(1, 0.97f, 1)).at(-steeringPivot - restingFork);
}

Shape swingArm() {
    const Shape stays =
        capsule(swingArmPivot, rearHub, 0.02f, paint, 5) + capsule({0, 0.52f, -0.2f}, rearHub, 0.018f, paint, 5);
    // Turned only after the pivot is at the origin. The opposite of the resting pitch cancels it,
    // so at rest the stays end at the rear hub.
    return stays.at(besideWheel).paired().at(-swingArmPivot).turned(-restingSwingArmPitch, 0, 0);
}

Shape crank() {
    const Vec3 axleEnd{0.11f, 0, 0};
    // The arm's length comes from the pedal's offset, so the pedals stay on its ends; the other
    // arm is the same one turned half round.
    const Shape arm = capsule(axleEnd, axleEnd + worldUp * rightPedal.y, 0.015f, chrome, 5);
    const Shape chainring = extrude(starOutline(10, 0.095f, 0.075f), 0.012f, palette::banana).turned(0, 90, 0);
    return rod(-axleEnd, axleEnd, 0.022f, chrome) + arm + arm.turned(0, 0, 180) + chainring.at(0.095f, 0, 0);
}

Shape pedal() {
    return box({0.1f, 0.025f, 0.08f}, rubber);
}

Shape wheel() {
    // The tyre's ring is 0.05 thick to either side of its centre line, so it spans 0.21 to 0.31
    // and the rim lies on its inner edge.
    const float rimRadius = wheelRadius - 2 * tyreThickness;
    const Shape tyre = torus(wheelRadius - tyreThickness, tyreThickness, rubber, 20);
    const Shape rim = torus(rimRadius, 0.026f, palette::panel, 20, 4);
    const Shape spokes = rod({}, {rimRadius, 0, 0}, 0.014f, palette::teal, 4).ring(5);
    const Shape hub = cylinder(0.04f, 0.14f, chrome, 6).at(0, -0.07f, 0);
    return onEdge(tyre + rim + spokes + hub);
}

Shape tread() {
    constexpr float halfWidth = 0.011f;
    // Standing 0.002 proud of the tyre keeps the band from flickering against it, and the same 20
    // sides let their flat faces line up.
    return onEdge(lathe({{wheelRadius + 0.002f, -halfWidth}, {wheelRadius + 0.002f, halfWidth}}, {}, 20));
}

}  // namespace tocalune::bicycle
