/*
 * Builds fruit and drinks from turned profiles, ellipsoids and flat cut-outs. Profiles are listed
 * as radius and height, from the lower end to the upper, and a shape without a colour gets one
 * from the gradient or pattern that follows. Labels and sleeves are separate shells a few
 * millimetres wider than what they wrap; badges are made once at the front and repeated around the
 * y axis.
 */
#include "content/models/items/food.h"

#include "content/models/items/paints.h"
#include "content/models/kit.h"

namespace tocalune::models {
namespace {

using namespace kit;
using namespace paints;

constexpr Color appleRed = Color::hex(0xE8352E);
constexpr Color husk = Color::hex(0x7A4A28);

Shape leaf(float length) {
    // Moved up by half its length so that it starts at the origin; later turns then swing it
    // around its stem end.
    return ellipsoid({length * 0.28f, length * 0.5f, length * 0.07f}, palette::leaves.lighter(0.1f), 6)
        .at(0, length / 2, 0);
}

Shape can(Color color, Color badgeColor) {
    // Both ends are open; the rims, 0.002 wider, close them.
    const Shape body = lathe({{0.065f, -0.135f}, {0.08f, -0.115f}, {0.08f, 0.105f}, {0.065f, 0.13f}}, color, 12);
    const Shape rim = cylinder(0.067f, 0.012f, silver, 12);
    const Shape band = lathe({{0.082f, -0.04f}, {0.082f, 0.04f}}, Color::white(), 12);
    const Shape star = extrude(starOutline(5, 0.04f, 0.02f), 0.008f, badgeColor).at(0, 0, 0.082f).ring(2);
    const Shape tab = box({0.025f, 0.008f, 0.05f}, palette::steel).at(0, 0.144f, 0.01f);
    return body + band + star + tab + rim.at(0, 0.128f, 0) + rim.at(0, -0.142f, 0);
}

}  // namespace

Shape apple() {
    // The first point is higher than the second and the last lower than the one before, which
    // makes the hollows at the bottom and the top. The stalk starts 0.01 below the floor of the
    // upper one.
    const Shape fruit = lathe({{0, -0.095f},
                               {0.05f, -0.11f},
                               {0.1f, -0.06f},
                               {0.125f, 0.01f},
                               {0.115f, 0.07f},
                               {0.08f, 0.108f},
                               {0.035f, 0.11f},
                               {0, 0.09f}},
                              {}, 12)
                            .gradient(appleRed.darker(0.15f), Color::hex(0xFF5F45));
    const Shape stalk = rod({0, 0.08f, 0}, {-0.015f, 0.165f, 0}, 0.01f, husk, 5);
    return fruit + stalk + leaf(0.11f).turned(0, 0, -58).at(0, 0.125f, 0);
}

Shape orange() {
    const Shape fruit = ellipsoid({0.125f, 0.118f, 0.125f}, {}, 12).gradient(Color::hex(0xF57C12), palette::orange);
    return fruit + sphere(0.018f, palette::leaves, 5).at(0, 0.115f, 0) + leaf(0.1f).turned(0, 0, 62).at(0, 0.12f, 0);
}

Shape banana() {
    // All parts lie on one circle of radius 0.24, with angles counted from +x. The stalk starts at
    // 50 degrees, 2 before the fruit ends, so no gap shows.
    const auto bend = [](float from, float to, int points) { return arc(0.24f, from, to, points); };
    const Shape fruit = tube(bend(-52, 52, 5), {0.018f, 0.052f, 0.058f, 0.052f, 0.018f}, palette::banana, 6, 2);
    const Shape stalk = tube(bend(50, 66, 2), {0.017f}, Color::hex(0x8FA32E), 5, 1);
    const Shape tip = sphere(0.02f, husk, 5).at(bend(-54, 0, 2).front());
    return (fruit + stalk + tip).at(-0.22f, 0, 0);
}

Shape coconut() {
    const Shape shell = ellipsoid({0.145f, 0.155f, 0.145f}, {}, 12).patterned(gores(12, husk, husk.lighter(0.06f)));
    const Shape eyes =
        ellipsoid({0.022f, 0.01f, 0.022f}, palette::ink.darker(0.3f), 6).turned(16, 0, 0).at(0, 0.146f, 0.042f);
    // The eyes are ringed around the top first, then tipped together towards -z.
    return shell + eyes.ring(3).turned(-45, 0, 0);
}

Shape pineapple() {
    constexpr int rows = 6;
    constexpr int columns = 8;
    constexpr Vec3 radii{0.125f, 0.17f, 0.125f};
    Shape fruit = ellipsoid(radii, Color::hex(0xD98A1C), 10);
    for (int row = 0; row < rows; ++row) {
        // Rows at -55, -33, -11, 11, 33 and 55 degrees. Dividing by rows - 1 includes both ends.
        const float latitude = toRadians(lerp(-55.0f, 55.0f, static_cast<float>(row) / (rows - 1)));
        const Vec3 outward{0, std::sin(latitude), std::cos(latitude)};
        // Narrower towards the ends, where the ring is smaller: 0.054 at 11 degrees, 0.034 at 55.
        const Shape scale = cone(0.05f * outward.z + 0.005f, 0.032f, {}, 4).gradient(palette::orange, palette::banana);
        // Half the spacing of 360 / 8 = 45 degrees for each row, so 22.5, which sets the scales
        // between those below.
        const float stagger = static_cast<float>(row) * 180 / columns;
        fruit += scale.pointed(outward).at(outward * radii * 0.93f).ring(columns).turned(0, stagger, 0);
    }
    const Shape blade = cone(0.032f, 0.2f, {}, 4).gradient(palette::leaves, palette::grass);
    const Shape crown =
        blade.scaled(1.15f) + blade.turned(24, 0, 0).ring(5) + blade.scaled(0.7f).turned(55, 30, 0).ring(6);
    return fruit + crown.at(0, 0.15f, 0);
}

Shape watermelon() {
    const Shape rind = ellipsoid({0.19f, 0.24f, 0.19f}, {}, 14).patterned(gores(14, melonRind, Color::hex(0x9BD862)));
    return (rind + rod({0, 0.22f, 0}, {0.02f, 0.29f, 0}, 0.012f, husk, 5)).turned(0, 0, 90);
}

Shape melonChunk() {
    const Shape flesh = extrude({{-0.08f, -0.04f}, {0.08f, -0.04f}, {0, 0.1f}}, 0.06f, melonFlesh);
    // The seed is 0.064 deep against the flesh's 0.06, so it shows on both cut faces.
    return flesh + box({0.18f, 0.03f, 0.066f}, melonRind).at(0, -0.055f, 0) +
           box({0.012f, 0.024f, 0.064f}, palette::ink);
}

Shape colaCan() {
    return can(appleRed, appleRed);
}

Shape limeCan() {
    return can(palette::grass, palette::leaves);
}

Shape grapeCan() {
    return can(palette::grape, palette::pink);
}

Shape coffeeCup() {
    const Shape cup = frustum(0.062f, 0.09f, 0.24f, palette::panel, 12).at(0, -0.13f, 0);
    // Follows the cup's slope: the cup's radius is 0.070 and 0.083 at those heights, so the sleeve
    // stays 0.003 to 0.004 outside it.
    const Shape sleeve = lathe({{0.073f, -0.06f}, {0.087f, 0.05f}}, palette::wood, 12);
    const Shape bean = ellipsoid({0.022f, 0.03f, 0.008f}, palette::ink, 6).turned(0, 0, 25).at(0, 0, 0.079f).ring(2);
    const Shape lid = lathe({{0.09f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.12f}, {0.08f, 0.122f}, {0.074f, 0.15f}, {0, 0.15f}},
                            palette::ink.lighter(0.1f), 12);
    return cup + sleeve + bean + lid;
}

Shape glassBottle() {
    const Shape glass = lathe({{0, -0.17f},
                               {0.068f, -0.17f},
                               {0.074f, -0.14f},
                               {0.074f, 0.04f},
                               {0.06f, 0.09f},
                               {0.032f, 0.15f},
                               {0.028f, 0.26f}})
                            .gradient(bottleGlass.darker(0.3f), bottleGlass.lighter(0.1f));
    const Shape label = lathe({{0.077f, -0.1f}, {0.077f, 0.02f}}, palette::panel);
    const Shape lemon = ellipsoid({0.036f, 0.03f, 0.012f}, palette::banana, 6).at(0, -0.04f, 0.074f).ring(2);
    // The cap starts 0.005 below the end of the neck, which is open there.
    return glass + label + lemon + cylinder(0.035f, 0.025f, palette::banana, 8).at(0, 0.255f, 0);
}

Shape glassShard() {
    return extrude({{-0.05f, -0.05f}, {0.055f, -0.035f}, {0.03f, 0.02f}, {-0.02f, 0.08f}}, 0.016f, bottleGlass);
}

}  // namespace tocalune::models
