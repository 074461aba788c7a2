/*
 * Assembles a car and a motorbike from simple solids, with +z ahead and +x to the right. Each
 * vehicle is split in two: paintwork is left in the default colour and goes through underLivery,
 * so that a livery can cover it, while fittings bring their own colours. Parts that turn, such as
 * wheels, the steering wheel and the fork, are separate shapes drawn about their own pivot. Hubs,
 * seats and grips are named positions shared by several parts, so moving one moves what hangs on
 * it.
 */
#include "content/models/motor_vehicles.h"

#include "content/models/kit.h"
#include "content/models/liveries.h"
#include "content/palette.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Color chrome = Color::hex(0xDDE4EC);
constexpr Color rubber = Color::hex(0x3A3D46);
constexpr Color leather = Color::hex(0x6B4228);
constexpr Color tailLight = Color::hex(0xFF2E3C);

/// Around the hub; the angles run from straight ahead over the top.
Shape mudguard(float fromDegrees, float toDegrees, float width, Color color = {}) {
    constexpr float thickness = 0.06f;
    // The tube is 2 * 0.06 = 0.12 wide, so a width of 0.36 stretches it by 0.36 / 0.06 / 2 = 3.
    // The stretch comes before the turn, while the tube's width still lies along z.
    return tube(arc(motorWheelRadius + 0.11f, fromDegrees, toDegrees, 5), {thickness}, color, 8, 2)
        .scaled(1, 1, width / thickness / 2)
        .turned(0, -90, 0);
}

/// Shines along +z.
Shape headlamp(float radius) {
    // Built facing up, with the housing's dome hanging below and a flattened lens above, then
    // tipped forward as one.
    const Shape housing = dome(radius, chrome).turned(180, 0, 0) + torus(radius, radius * 0.16f, chrome, 10, 4);
    return (housing + dome(radius, Color::hex(0xFFF27A)).scaled(1, 0.4f, 1)).turned(90, 0, 0);
}

/// Opens backward.
Shape silencer(float length) {
    // The origin is at the mouth and the pipe reaches forward from it, so it can be placed
    // straight at an exhaust point. The dark disc is a little wider than the 0.06 opening, so no
    // gap shows round it.
    return lathe({{0, -length}, {0.05f, -length}, {0.08f, 0}, {0.06f, 0}}, chrome, 8).turned(-90, 0, 0) +
           disc(0.062f, rubber, 8).turned(-90, 0, 0);
}

Shape windscreen() {
    const Shape frame = tube({{-0.5f, 0, 0}, {-0.44f, 0.27f, 0}, {0, 0.32f, 0}, {0.44f, 0.27f, 0}, {0.5f, 0, 0}},
                             {0.028f}, chrome, 5, 3);
    // Follows the frame's outline just inside it, so that the tube hides the edge of the glass.
    const Shape pane = extrude({{-0.49f, 0}, {0.49f, 0}, {0.43f, 0.27f}, {0, 0.31f}, {-0.43f, 0.27f}}, 0.01f)
                           .gradient(palette::sky, palette::sky.lighter(0.75f));
    return (frame + pane).turned(-24, 0, 0).at(0, 0.82f, 0.38f);
}

Shape cockpit() {
    // The tub isn't hollow. This dark slab has its top at 0.745 + 0.05 = 0.795, just above the
    // tub's at 0.51 + 0.26 = 0.77, and so passes for an opening.
    const Shape well = roundedBox({0.92f, 0.1f, 0.95f}, 0.05f, leather.darker(0.35f)).at(0, 0.745f, -0.13f);
    const Shape backrest = roundedBox({0.66f, 0.4f, 0.16f}, 0.07f, palette::panel, 2).turned(-10, 0, 0);
    return well + backrest.at(car::seat + Vec3{0, 0.2f, -0.3f}) +
           rod(car::steeringColumn, car::steeringColumn + Vec3{0, -0.18f, 0.3f}, 0.025f, rubber);
}

Shape carNose() {
    const Shape grille = roundedBox({0.5f, 0.2f, 0.08f}, 0.04f, rubber) +
                         box({0.025f, 0.17f, 0.1f}, chrome).at(-0.16f, 0, 0).row(5, {0.08f, 0, 0});
    return grille.at(0, 0.53f, 1.19f) + headlamp(0.14f).at(0.43f, 0.76f, 1.12f).paired() +
           capsule({-0.6f, 0.33f, 1.26f}, {0.6f, 0.33f, 1.26f}, 0.07f, chrome);
}

Shape carTail() {
    const Shape spoiler = roundedBox({1.25f, 0.06f, 0.28f}, 0.03f, palette::banana).turned(10, 0, 0).at(0, 1, -1.14f) +
                          rod({0.36f, 0.7f, -1}, {0.36f, 1, -1.12f}, 0.03f, chrome).paired();
    const Shape lights = ellipsoid({0.1f, 0.07f, 0.05f}, tailLight, 8).at(0.38f, 0.58f, -1.19f).paired();
    const Shape plate = roundedBox({0.36f, 0.16f, 0.04f}, 0.02f, palette::panel).at(0, 0.55f, -1.2f);
    return spoiler + lights + plate + silencer(0.3f).at(car::exhaust) +
           capsule({-0.6f, 0.4f, -1.25f}, {0.6f, 0.4f, -1.25f}, 0.06f, chrome);
}

Shape bananaMascot() {
    // This part of the circle runs through its lowest point, so the banana curves like a smile;
    // the four radii taper its ends.
    return tube(arc(0.13f, 200, 330, 4), {0.012f, 0.04f, 0.04f, 0.012f}, palette::banana, 6, 2)
        .turned(0, 90, 0)
        .at(0, 1.06f, 0.9f);
}

Shape bikeEngine() {
    const Shape fins = cylinder(0.15f, 0.025f, chrome, 8).row(3, worldUp * 0.05f).at(0, 0.52f, 0.1f);
    return roundedBox({0.34f, 0.28f, 0.5f}, 0.09f, palette::steel).at(0, 0.4f, 0.02f) + fins +
           rod({-0.2f, 0.38f, -0.05f}, {0.2f, 0.38f, -0.05f}, 0.1f, chrome, 10);
}

}  // namespace

Shape motorWheel() {
    constexpr float rim = 0.19f;
    constexpr float side = 0.12f;
    // The profile starts and ends at the rim, which leaves a hole of 0.19 through the middle; the
    // caps, 0.2 in radius, cover it on both sides.
    const Shape tyre = lathe({{rim, -side},
                              {motorWheelRadius - 0.04f, -side},
                              {motorWheelRadius, -side / 2},
                              {motorWheelRadius, side / 2},
                              {motorWheelRadius - 0.04f, side},
                              {rim, side}},
                             rubber, 16);
    const Shape cap = disc(rim + 0.01f, {}, 10).patterned(gores(10, palette::panel, palette::banana)) +
                      dome(0.07f, chrome, 6).scaled(1, 0.6f, 1);
    // Tyre and cap are drawn around the y axis, then turned onto the axle along x. The extra 0.002
    // keeps the cap from lying in the same plane as the tyre's side.
    return tyre.turned(0, 0, 90) + cap.at(0, side + 0.002f, 0).turned(0, 0, 90).paired();
}

Shape car::paintwork() {
    const Shape tub = roundedBox({1.2f, 0.52f, 2.4f}, 0.22f, {}, 3).at(0, 0.51f, 0);
    const Shape bonnet = ellipsoid({0.52f, 0.26f, 0.52f}, {}, 14).at(0, 0.7f, 0.66f);
    const Shape boot = ellipsoid({0.52f, 0.2f, 0.36f}, {}, 12).at(0, 0.7f, -0.82f);
    const Shape wing = mudguard(15, 165, 0.36f).at(frontRightHub);
    // One mudguard serves four wheels: the row's second copy goes from z to -z, which puts the
    // rear axle as far back as the front one is forward, and pairing adds the left side. The
    // livery comes last because it is stretched over the bounds of the whole.
    return underLivery(tub + bonnet + boot + wing.row(2, {0, 0, -2 * frontRightHub.z}).paired());
}

Shape car::fittings() {
    const Shape roundel = disc(0.17f, palette::panel, 14).turned(0, 0, -90) +
                          extrude(starOutline(5, 0.13f, 0.06f), 0.012f, palette::orange).turned(0, 90, 0);
    const Shape runningBoard = roundedBox({0.24f, 0.06f, 0.7f}, 0.03f, rubber).at(0.66f, 0.3f, 0);
    // The tub's side is at 1.2 / 2 = 0.6, so at 0.606 the roundel sits just clear of it.
    return windscreen() + cockpit() + carNose() + carTail() + bananaMascot() +
           (roundel.at(0.606f, 0.53f, 0) + runningBoard).paired();
}

Shape car::steeringWheel() {
    const Shape spokes = rod({}, {0, 0, steeringWheelRadius}, 0.016f, chrome, 4).ring(3);
    // Drawn lying flat, so that ring can spread the spokes around the y axis, and only then stood
    // up to face along z.
    return (torus(steeringWheelRadius, 0.026f, rubber, 14, 5) + spokes + sphere(0.045f, palette::banana, 6))
        .turned(90, 0, 0);
}

Shape motorbike::paintwork() {
    const Shape tank = ellipsoid({0.21f, 0.17f, 0.28f}, {}, 14).turned(-12, 0, 0).at(0, 0.8f, 0.2f);
    const Shape flanks = ellipsoid({0.22f, 0.15f, 0.42f}, {}, 12).turned(8, 0, 0).at(0, 0.64f, -0.24f);
    // Just the rear mudguard, with the rear hub taken as the front one mirrored in z. The front
    // mudguard is part of fork, so that it steers with the wheel.
    return underLivery(tank + flanks + mudguard(60, 160, 0.34f).at(0, frontHub.y, -frontHub.z));
}

Shape motorbike::fittings() {
    const Shape saddle = roundedBox({0.32f, 0.12f, 0.56f}, 0.055f, leather, 2).at(seat - Vec3{0, 0.04f, 0.06f});
    const Shape pipe = tube({{0.12f, 0.55f, 0.24f}, {0.2f, 0.32f, 0.26f}, {0.23f, 0.3f, -0.2f}, {0.24f, 0.42f, -0.58f}},
                            {0.035f}, chrome, 5, 2) +
                       silencer(0.45f).turned(14, 0, 0).at(exhaust);
    const Shape swingArm = rod({0.15f, 0.4f, -0.1f}, {0.15f, frontHub.y, -frontHub.z}, 0.035f, palette::steel);
    const Shape peg = capsule(rightPeg - Vec3{0.12f, 0, 0}, rightPeg + Vec3{0.06f, 0, 0}, 0.028f, rubber, 5);
    const Shape neck = capsule({0, 0.55f, 0.2f}, {0, 0.9f, 0.44f}, 0.05f, palette::steel, 6);
    // Exhausts, swing arms and pegs are drawn for the right side only and paired; what lies on the
    // middle line stays outside the brackets.
    return saddle + bikeEngine() + neck + (pipe + swingArm + peg).paired() +
           cylinder(0.05f, 0.03f, chrome, 8).at(0, 0.96f, 0.2f) +
           ellipsoid({0.09f, 0.055f, 0.06f}, tailLight, 8).at(0, 0.73f, -1);
}

Shape motorbike::fork() {
    constexpr Vec3 crown{0.15f, 0.98f, 0.42f};
    const Shape leg = capsule(frontHub + worldRight * crown.x, crown, 0.035f, chrome, 6);
    // Starts at x = 0, so that its mirror image carries on from there and makes one unbroken
    // handlebar.
    const Shape bar =
        tube({{0, crown.y, crown.z}, crown, rightGrip - Vec3{0.08f, 0, -0.04f}}, {0.024f}, chrome, 5, 2) +
        capsule(rightGrip - Vec3{0.07f, 0, -0.03f}, rightGrip + Vec3{0.08f, 0, -0.02f}, 0.036f, rubber, 6);
    const Shape mirror = rod(crown, {0.3f, 1.3f, 0.42f}, 0.012f, chrome, 4) +
                         ellipsoid({0.07f, 0.05f, 0.02f}, palette::sky.lighter(0.5f), 8).at(0.31f, 1.33f, 0.42f);
    // The parts above are placed as on the whole bike, then shifted so that the front hub is the
    // origin. The mudguard is already drawn around the hub, so it is added after the shift.
    return ((leg + bar + mirror).paired() + headlamp(0.14f).at(0, 0.94f, 0.62f)).at(-frontHub) +
           mudguard(35, 125, 0.3f, palette::banana);
}

}  // namespace tocalune
