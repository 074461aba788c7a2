/*
 * Assembles wearable and carried things from simple solids, each added at its final size and
 * place. What comes in pairs is modelled on the +x side and then mirrored, while parts on the
 * middle line are added outside the mirrored group, so they do not come twice. Round parts are
 * made around the y axis and then turned or pointed where they belong. Many layers stand a few
 * millimetres apart, so that their surfaces do not coincide.
 */
#include "content/models/items/belongings.h"

#include "content/models/items/paints.h"
#include "content/models/kit.h"

namespace tocalune::models {
namespace {

using namespace kit;
using namespace paints;

/// Turns something that stands on the origin to point along +z.
Shape facingForward(const Shape& upright) {
    return upright.turned(90, 0, 0);
}

Shape clownEye() {
    // The eye is squashed and tilted while at the origin; moving it first would swing it around
    // the face.
    const Shape patch = extrude(starOutline(4, 0.095f, 0.05f), 0.012f, palette::blue);
    return (patch + eye(0.045f).scaled(1, 1, 0.6f).at(0, 0, 0.005f)).turned(-8, 22, 0).at(0.09f, 0.06f, 0.045f);
}

}  // namespace

Shape gateKey() {
    // The ring's centre is 0.08 down and its outer radius 0.075 + 0.026, so its top closes just
    // above the origin, where the shaft starts.
    const Shape bow = facingForward(torus(0.075f, 0.026f, gold, 10, 5)).at(0, -0.08f, 0);
    const Shape jewel = ellipsoid({0.045f, 0.045f, 0.028f}, palette::coral, 6).faceted().at(0, -0.08f, 0);
    const Shape shaft =
        capsule({0, 0, 0}, {0, 0.3f, 0}, 0.022f, gold) + torus(0.026f, 0.014f, gold, 8, 4).at(0, 0.04f, 0);
    const Shape tooth = roundedBox({0.09f, 0.04f, 0.028f}, 0.008f, gold).at(-0.055f, 0.2f, 0);
    return bow + jewel + shaft + tooth.row(2, {0, 0.07f, 0});
}

Shape cap() {
    const Shape crown = dome(0.17f, scarlet, 12).scaled(1, 0.9f, 1).patterned([](Vec3 p) {
        // White wherever the point lies within about 59 degrees of straight ahead, as atan(1 /
        // 0.6) gives; height plays no part.
        return p.z > std::abs(p.x) * 0.6f ? Color::white() : scarlet;
    });
    const Shape lining = disc(0.17f, scarlet.darker(0.4f)).twoSided();
    const Shape peak = ellipsoid({0.15f, 0.014f, 0.15f}, scarlet, 12).turned(6, 0, 0).at(0, 0.008f, 0.14f);
    const Shape star = extrude(starOutline(5, 0.05f, 0.024f), 0.012f, gold).turned(-32, 0, 0).at(0, 0.078f, 0.146f);
    // The dome is 0.17 * 0.9 = 0.153 high, which is where the button sits.
    return crown + lining + peak + star + sphere(0.02f, gold, 6).at(0, 0.153f, 0);
}

Shape headphones() {
    const Shape band = tube(arc(0.19f, 0, 180, 7), {0.016f}, Color::white(), 6, 2).scaled(1, 1.25f, 1.5f);
    // Same radius and scaling as the band, so the padding follows it; its thicker tube covers the
    // band over the top 70 degrees of the arc.
    const Shape padding = tube(arc(0.19f, 55, 125, 4), {0.024f}, palette::grape, 6, 2).scaled(1, 1.25f, 1.5f);
    const Shape cup = torus(0.062f, 0.026f, charcoal, 10, 5) +
                      dome(0.08f, palette::grape).scaled(1, 0.7f, 1).at(0, 0.01f, 0) +
                      cylinder(0.036f, 0.014f, palette::pink, 8).at(0, 0.057f, 0) + disc(0.06f, charcoal, 8).twoSided();
    return band + padding + cup.pointed(worldRight).at(0.175f, 0, 0).paired();
}

Shape waterBottle() {
    const Shape flask =
        lathe({{0, -0.2f}, {0.075f, -0.2f}, {0.088f, -0.17f}, {0.088f, 0.07f}, {0.07f, 0.12f}, {0.045f, 0.15f}}, {}, 12)
            .gradient(palette::blue, palette::sky.lighter(0.3f));
    const Shape label = lathe({{0.091f, -0.1f}, {0.091f, 0.03f}}, Color::white(), 12);
    const Shape drop = (sphere(0.03f, palette::blue, 6) + cone(0.027f, 0.055f, palette::blue, 6).at(0, 0.01f, 0))
                           .scaled(1, 1, 0.4f)
                           .at(0, -0.052f, 0.089f);
    const Shape lid = cylinder(0.054f, 0.05f, palette::orange) + cylinder(0.022f, 0.09f, Color::white(), 8);
    return flask + label + drop.ring(4) + lid.at(0, 0.145f, 0);
}

Shape glasses() {
    const Shape rim = facingForward(torus(0.088f, 0.017f, palette::pink, 12, 5));
    const Shape lens = ellipsoid({0.085f, 0.085f, 0.012f}).gradient(palette::grape, charcoal);
    const Shape glint = box({0.014f, 0.07f, 0.024f}, Color::white()).turned(0, 0, -35).at(0.025f, 0.022f, 0);
    const Shape arm =
        tube({{0.22f, 0.025f, 0}, {0.23f, 0.025f, -0.2f}, {0.22f, -0.03f, -0.29f}}, {0.013f}, palette::pink, 5, 2);
    // The ends lie 0.04 * cos(20) = 0.038 from the middle, inside the rims, whose tubes are
    // centred about 0.125 - 0.088 = 0.037 from it.
    const Shape bridge = tube(arc(0.04f, 20, 160, 3), {0.014f}, palette::pink, 5, 2);
    return ((rim + lens + glint).at(0.125f, 0, 0) + arm).paired() + bridge;
}

Shape photoCamera() {
    const Shape body = roundedBox({0.36f, 0.22f, 0.13f}, 0.03f, silver, 2) +
                       roundedBox({0.368f, 0.125f, 0.138f}, 0.02f, palette::teal).at(0, -0.018f, 0);
    const Shape lens = cylinder(0.085f, 0.04f, silver, 12) + cylinder(0.072f, 0.1f, charcoal, 12) +
                       dome(0.052f, palette::blue).scaled(1, 0.35f, 1).at(0, 0.1f, 0);
    const Shape flash =
        roundedBox({0.11f, 0.06f, 0.09f}, 0.015f, charcoal) + box({0.08f, 0.03f, 0.094f}, palette::banana);
    const Shape shutter = cylinder(0.026f, 0.03f, scarlet, 8).at(0.12f, 0.105f, 0);
    const Shape screen = box({0.2f, 0.11f, 0.01f}, charcoal).at(0, -0.015f, -0.068f);
    // The lens is stacked along y and turned as a whole; its base sits 0.005 inside the body's
    // front.
    return body + facingForward(lens).at(0, -0.01f, 0.06f) + flash.at(-0.03f, 0.13f, 0) + shutter + screen;
}

Shape faceMask() {
    const Shape face = ellipsoid({0.235f, 0.25f, 0.12f}, Color::hex(0xFFFDF5), 12).at(0, -0.01f, -0.055f);
    const Shape nose = sphere(0.058f, scarlet, 8).at(0, -0.02f, 0.1f);
    const Shape grin = tube({{-0.14f, -0.06f, 0.04f},
                             {-0.08f, -0.13f, 0.042f},
                             {0, -0.15f, 0.046f},
                             {0.08f, -0.13f, 0.042f},
                             {0.14f, -0.06f, 0.04f}},
                            {0.014f, 0.028f, 0.014f}, scarlet, 5, 2);
    const Shape curls = sphere(0.075f, palette::orange, 6).at(0.23f, 0.11f, -0.06f) +
                        sphere(0.07f, palette::grass, 6).at(0.15f, 0.21f, -0.06f);
    return face + nose + grin + (clownEye() + curls).paired() + sphere(0.07f, palette::grape, 6).at(0, 0.25f, -0.05f);
}

Shape helmet() {
    constexpr float radius = 0.31f;
    const Shape shell = dome(radius, scarlet, 14);
    // Faces the wearer, since the shell's own faces point outward; it is 3% smaller, which gives a
    // thickness of about 0.009.
    const Shape lining = dome(radius * 0.97f, charcoal).insideOut();
    const Shape stripe =
        tube(arc(radius - 0.008f, 3, 177, 7), {0.016f}, Color::white(), 6, 2).scaled(1, 1, 3.5f).turned(0, 90, 0);
    const Shape rim = torus(radius - 0.005f, 0.02f, charcoal, 14, 4);
    // The arc stands upright at first, and the turn lays it flat with its middle to the front. The
    // stretch along z comes before, so it ends up as height: 3 * 0.022 = 0.066 to each side.
    const Shape visor = tube(arc(radius + 0.01f, 25, 155, 5), {0.022f}, palette::sky, 6, 2)
                            .scaled(1, 1, 3)
                            .turned(90, 0, 0)
                            .at(0, 0.07f, 0);
    const Shape cheek = ellipsoid({0.045f, 0.15f, 0.15f}, scarlet, 8) +
                        extrude(starOutline(5, 0.07f, 0.032f), 0.02f, gold).turned(0, 90, 0).at(0.04f, 0, 0);
    // Tips the front edge up by 18 degrees; the cheeks are left out of it and hang straight.
    return (shell + lining + stripe + rim + visor).turned(-18, 0, 0).at(0, 0.05f, 0) +
           cheek.at(0.28f, -0.02f, -0.03f).paired();
}

Shape pacifier() {
    // Reaches from 0 to 0.04 along z, so its back touches the lips and only the teat goes behind
    // them.
    const Shape shield = ellipsoid({0.115f, 0.08f, 0.02f}, palette::sky).at(0, 0, 0.02f);
    const Shape teat = limb({0, 0, 0}, {0, 0, -0.09f}, 0.022f, 0.04f, Color::hex(0xFFC98A), 6);
    const Shape ring = torus(0.055f, 0.014f, palette::pink, 10, 5).turned(55, 0, 0).at(0, -0.045f, 0.09f);
    return shield + teat + ring + sphere(0.04f, palette::banana, 8).at(0, 0, 0.045f);
}

}  // namespace tocalune::models
