/*
 * Builds toy guns, a foam dart and a cork by adding up kit shapes. The helpers at the top make the
 * parts that several guns share, and each gun passes them its own lengths and colours. Round
 * barrel parts are modelled standing on the origin and then laid along +z by alongBarrel, so a
 * height in them becomes a distance forward. Neighbouring parts are sunk into one another to hide
 * their joins, so a changed length has to be checked against the parts it meets.
 */
#include "content/models/items/toy_guns.h"

#include "content/models/items/paints.h"
#include "content/models/kit.h"

namespace tocalune::models {
namespace {

using namespace kit;
using namespace paints;

constexpr Color banknote = Color::hex(0x6FCB6A);

/// Lays something that stands on the origin along the barrel, beginning at `z`.
Shape alongBarrel(const Shape& upright, float z) {
    // The turn takes +y to +z about the origin, so it has to come before the move.
    return upright.turned(90, 0, 0).at(0, barrelHeight, z);
}

Shape grip(Color color) {
    const Shape handle = roundedBox({0.065f, 0.24f, 0.085f}, 0.022f, color).turned(10, 0, 0);
    // One end starts inside the handle and the other stops at y = 0.1, above the receiver's
    // underside at 0.085, so neither end shows.
    const Shape guard = tube({{0, 0.02f, 0.04f}, {0, 0.025f, 0.11f}, {0, 0.1f, 0.135f}}, {0.011f}, charcoal, 4, 2);
    return handle + guard;
}

Shape receiver(float from, float to, Color color) {
    // A box is centred, hence the midpoint: from -0.09 to 0.26 gives a length of 0.35 around z =
    // 0.085.
    return roundedBox({0.1f, 0.13f, to - from}, 0.03f, color).at(0, barrelHeight, (from + to) / 2);
}

Shape sidePanel(float z, float length, Color color) {
    // At 0.106 wide against the receiver's 0.1, the panel shows by 0.003 on both sides.
    return box({0.106f, 0.035f, length}, color).at(0, barrelHeight, z);
}

Shape barrel(float from, float to, float radius, Color color) {
    // The dark disc lies 0.001 beyond the tip's end cap, so that the two do not share a plane and
    // flicker.
    const Shape tip =
        cylinder(radius * 1.35f, 0.05f, palette::orange, 8) + disc(radius * 0.8f, palette::ink, 8).at(0, 0.051f, 0);
    // The tip is 0.05 long and starts that much before `to`, so the muzzle ends at `to`.
    return alongBarrel(cylinder(radius, to - from, color, 8), from) + alongBarrel(tip, to - 0.05f);
}

Shape sight(float z, Color color) {
    return roundedBox({0.024f, 0.05f, 0.04f}, 0.008f, color).at(0, barrelHeight + 0.075f, z);
}

Shape stock(Color color) {
    // The quarter turn sends the outline's x backward, so the stock runs from z = -0.04 to -0.3
    // and its taller end is the butt.
    return extrude(roundedOutline({{0, 0.2f}, {0, 0.1f}, {0.26f, 0.01f}, {0.26f, 0.18f}}), 0.065f, color)
        .turned(0, 90, 0)
        .at(0, 0, -0.04f);
}

}  // namespace

Shape pistol() {
    return grip(palette::orange) + receiver(-0.09f, 0.26f, palette::blue) + sidePanel(0.09f, 0.22f, Color::white()) +
           barrel(0.24f, 0.36f, 0.034f, Color::white()) + sight(0.21f, palette::orange) + sight(-0.04f, charcoal);
}

Shape rifle() {
    const Shape magazine =
        tube({{0, 0.1f, 0.2f}, {0, 0, 0.22f}, {0, -0.09f, 0.28f}}, {0.042f}, palette::orange, 6, 2).scaled(0.7f, 1, 1);
    // The lens disc faces forward into the scope, so it needs both sides to be seen from behind.
    const Shape scope = alongBarrel(
        frustum(0.028f, 0.04f, 0.22f, charcoal, 8) + disc(0.022f, spark, 8).twoSided().at(0, -0.002f, 0), 0.02f);
    return grip(charcoal) + receiver(-0.1f, 0.42f, palette::grass) + sidePanel(0.16f, 0.36f, palette::banana) +
           stock(palette::wood) + magazine + barrel(0.4f, 0.68f, 0.027f, charcoal) + scope.at(0, 0.1f, 0);
}

Shape drumGun() {
    const Shape drum =
        (cylinder(0.11f, 0.08f, palette::banana, 12) + cylinder(0.04f, 0.1f, charcoal, 8).at(0, -0.01f, 0));
    // The ring goes around the y axis, so it is made while the barrels still stand upright.
    const Shape barrels = cylinder(0.02f, 0.26f, Color::white(), 6).at(0.032f, 0, 0).ring(3) +
                          cylinder(0.062f, 0.035f, palette::orange, 8).at(0, 0.19f, 0);
    return grip(charcoal) + receiver(-0.12f, 0.3f, palette::coral) + sidePanel(0.09f, 0.28f, Color::white()) +
           alongBarrel(drum, 0.17f).at(0, -0.12f, 0) + alongBarrel(barrels, 0.28f) + sight(0.24f, palette::banana);
}

Shape blunderbuss() {
    // The profile climbs the outside, crosses the lip and ends on the axis at 0.32, which leaves a
    // hollow mouth. Its open lower end is hidden in the receiver.
    const Shape horn =
        lathe({{0.045f, 0}, {0.045f, 0.26f}, {0.065f, 0.36f}, {0.125f, 0.44f}, {0.11f, 0.44f}, {0, 0.32f}}, gold, 12);
    const Shape hoop = torus(0.048f, 0.012f, charcoal, 8, 4).at(0, 0.1f, 0).row(2, {0, 0.12f, 0});
    const Shape hammer = limb({0, 0.2f, 0}, {0, 0.27f, -0.05f}, 0.012f, 0.022f, gold, 5);
    return grip(palette::wood.darker(0.2f)) + receiver(-0.1f, 0.2f, palette::wood) + stock(palette::wood) +
           alongBarrel(horn + hoop, 0.16f) + hammer;
}

Shape bananaGun() {
    const Shape fruit = tube({{0, 0.22f, -0.16f}, {0, 0.13f, 0.02f}, {0, 0.12f, 0.22f}, {0, barrelHeight, 0.4f}},
                             {0.02f, 0.068f, 0.072f, 0.055f}, palette::banana, 8, 3);
    const Shape peel =
        tube({{0, 0, 0.035f}, {0, 0.05f, 0.085f}, {0, -0.02f, 0.135f}}, {0.032f, 0.01f}, palette::banana, 5, 2);
    const Shape stalk = rod({0, 0.21f, -0.15f}, {0, 0.26f, -0.2f}, 0.018f, palette::wood.darker(0.3f));
    return grip(palette::leaves) + fruit + stalk + alongBarrel(peel.ring(4), 0.38f) +
           barrel(0.38f, 0.52f, 0.034f, palette::panel);
}

Shape rayGun() {
    const Shape tank = ellipsoid({0.085f, 0.085f, 0.17f}, palette::grape).at(0, barrelHeight, 0.05f);
    const Shape fin =
        extrude({{-0.08f, 0}, {0.1f, 0}, {0.15f, 0.1f}}, 0.016f, palette::banana).turned(0, 90, 0).at(0, 0.21f, 0.04f);
    Shape coil = cylinder(0.018f, 0.24f, Color::white(), 6) + sphere(0.04f, palette::banana, 8).at(0, 0.25f, 0);
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        // Radii of 0.07, 0.056 and 0.042 at heights of 0.05, 0.11 and 0.17 make the rings shrink
        // toward the ball.
        coil += torus(0.07f - step * 0.014f, 0.013f, spark, 10, 4).at(0, 0.05f + step * 0.06f, 0);
    }
    return grip(charcoal) + tank + fin + alongBarrel(coil, 0.19f);
}

Shape moneyGun() {
    const Shape housing = roundedBox({0.17f, 0.14f, 0.42f}, 0.03f, palette::coral).at(0, barrelHeight, 0.12f);
    const Shape note = box({0.12f, 0.012f, 0.24f}, banknote) + cylinder(0.035f, 0.008f, palette::panel, 8);
    const Shape notes = note.at(0, 0.226f, 0.1f) + note.turned(-6, 8, 0).at(0, 0.245f, 0.11f) +
                        note.turned(-8, 0, 0).at(0, barrelHeight, 0.33f);
    const Shape coin = (cylinder(0.05f, 0.012f, gold) + cylinder(0.034f, 0.016f, palette::orange)).pointed(worldRight);
    return grip(gold) + housing + notes + coin.at(0.082f, barrelHeight, 0.12f).paired();
}

Shape foamDart() {
    return rod({0, 0, -0.12f}, {0, 0, 0.06f}, 0.028f, palette::blue) +
           sphere(0.036f, palette::orange, 6).at(0, 0, 0.07f);
}

Shape cork() {
    // Centred on its height before the turn, the cork ends up around the origin with its wide end
    // forward.
    return frustum(0.035f, 0.05f, 0.1f, palette::path, 6).at(0, -0.05f, 0).turned(90, 0, 0);
}

}  // namespace tocalune::models
