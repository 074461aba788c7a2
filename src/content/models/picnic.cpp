/*
 * Builds picnic furniture and food by adding up simple kit primitives, with no state kept between
 * calls. A part is made around the origin, then turned, then moved; the order matters because a
 * turn after the move would swing the part around the origin instead of tilting it in place.
 * Repeated parts are built once and copied by row(), ring() or paired().
 */
#include "content/models/picnic.h"

#include "content/models/kit.h"
#include "content/palette.h"

namespace tocalune::models {
namespace {

using namespace kit;

constexpr Color wicker = Color::hex(0xD9A45B);
constexpr Color pastry = Color::hex(0xE8B064);
constexpr Color cherry = Color::hex(0xE8332B);

}  // namespace

Shape blanket(Color color) {
    constexpr int checks = 7;
    constexpr float check = 0.42f;
    Shape cloth;
    for (int row = 0; row < checks; ++row) {
        for (int column = 0; column < checks; ++column) {
            // The two remainders add up to 0, 1 or 2, so a check is lightened by 0, 0.45 or 0.9,
            // which gives the three tones of gingham.
            const float paleness = 0.45f * static_cast<float>(row % 2 + column % 2);
            // The integer halving gives 3, so columns run from -3 to 3 and the cloth is centred.
            // An even number of checks would leave it half a check off.
            const Vec3 place = Vec3(column - checks / 2, 0, row - checks / 2) * check;
            cloth += quad(Vec2(check), color.lighter(paleness)).turned(90, 0, 0).at(place);
        }
    }
    return cloth.at(0, 0.03f, 0);
}

Shape hamper() {
    // The profile ends on the axis at 0.27, which closes the basket just below its rim. The dark
    // band lies between two profile heights, 0.1 and 0.2, so they belong together.
    const Shape basket = lathe({{0, 0}, {0.22f, 0}, {0.27f, 0.1f}, {0.29f, 0.2f}, {0.3f, 0.3f}, {0, 0.27f}}, wicker)
                             .patterned([](Vec3 p) { return p.y > 0.1f && p.y < 0.2f ? wicker.darker(0.2f) : wicker; });
    const Shape loaf = capsule({-0.1f, 0.2f, 0.05f}, {0.25f, 0.55f, 0.12f}, 0.055f, pastry, 6);
    return basket.scaled(1.25f, 1, 0.9f) + loaf +
           dome(0.22f, palette::coral, 8).scaled(1.2f, 0.5f, 0.9f).at(0, 0.27f, 0) +
           tube(arc(0.25f, 0, 180), {0.02f}, wicker.darker(0.2f), 4, 2).turned(0, 90, 0).at(0, 0.3f, 0);
}

Shape parasol(Color color) {
    constexpr int panels = 10;
    // The lathe and the gores take the same panel count, so colours change at the canopy's edges.
    // The canopy is a single skin, and twoSided() keeps it visible from below.
    const Shape canopy = lathe({{1.45f, 2.25f}, {0.85f, 2.62f}, {0, 2.8f}}, color, panels)
                             .patterned(gores(panels, color, palette::panel));
    return (canopy.twoSided() + rod({}, {0, 2.95f, 0}, 0.035f, palette::panel)).turned(0, 0, 6);
}

Shape picnicTable() {
    const Shape top = box({2, 0.06f, 0.26f}, palette::wood.lighter(0.15f)).at(0, 0.75f, -0.28f).row(3, {0, 0, 0.28f});
    const Shape seats = box({2, 0.06f, 0.3f}, palette::wood).at(0, 0.43f, -0.75f).row(2, {0, 0, 1.5f});
    const Color frame = palette::wood.darker(0.2f);
    // The legs lean in to end just inside the table top, whose underside is at 0.72. The
    // crossbar's top is at 0.36 + 0.04 = 0.4, exactly where the seats' undersides lie, so it
    // carries them.
    const Shape trestle = rod({0, 0, -0.7f}, {0, 0.73f, -0.25f}, 0.05f, frame, 4) +
                          rod({0, 0, 0.7f}, {0, 0.73f, 0.25f}, 0.05f, frame, 4) +
                          box({0.07f, 0.08f, 1.7f}, frame).at(0, 0.36f, 0);
    return top + seats + trestle.at(0.75f, 0, 0).paired();
}

Shape teaSet() {
    const Shape pot = ellipsoid({0.13f, 0.11f, 0.13f}, palette::sky, 8).at(0, 0.11f, 0) +
                      rod({0.1f, 0.1f, 0}, {0.22f, 0.2f, 0}, 0.022f, palette::sky, 4) +
                      sphere(0.03f, {}, 4).at(0, 0.23f, 0);
    const Shape cup = disc(0.11f, {}, 8).at(0, 0.01f, 0) + frustum(0.04f, 0.06f, 0.08f, palette::pink, 6);
    return pot + cup.at(0.38f, 0, 0.15f).paired();
}

Shape barbecue() {
    const Shape bowl = lathe({{0, 0.55f}, {0.3f, 0.62f}, {0.42f, 0.85f}}, palette::coral, 12);
    // At 0.87 with a radius of 0.04, the sausages touch the dark disc at 0.83.
    const Shape sausages = capsule({-0.18f, 0.87f, -0.15f}, {0.18f, 0.87f, -0.15f}, 0.04f, Color::hex(0xB5532F), 5);
    return bowl + disc(0.41f, palette::ink).at(0, 0.83f, 0) + sausages.row(3, {0, 0, 0.15f}) +
           rod({0.35f, 0, 0}, {0.2f, 0.62f, 0}, 0.025f, palette::steel, 4).ring(3);
}

Shape tomato() {
    const Shape calyx = extrude(starOutline(5, 0.07f, 0.025f), 0.015f, palette::leaves).turned(90, 0, 0);
    return ellipsoid({0.125f, 0.105f, 0.125f}, cherry) + calyx.at(0, 0.105f, 0);
}

Shape creamPie() {
    // The cream starts at -0.02, the height of the crust's rim (-0.1 + 0.08), and is narrower than
    // the rim, so the two meet without a gap.
    const Shape cream = lathe({{0.15f, -0.02f}, {0.12f, 0.04f}, {0.05f, 0.06f}, {0, 0.1f}}, palette::panel);
    return frustum(0.13f, 0.175f, 0.08f, pastry).at(0, -0.1f, 0) + cream + sphere(0.032f, cherry, 5).at(0, 0.11f, 0);
}

Shape cupcake() {
    const Shape icing =
        lathe({{0.1f, 0}, {0.125f, 0.03f}, {0.08f, 0.07f}, {0.075f, 0.1f}, {0, 0.15f}}, palette::pink, 8);
    return frustum(0.07f, 0.105f, 0.11f, palette::sky, 8).at(0, -0.11f, 0) + icing +
           sphere(0.03f, cherry, 5).at(0, 0.16f, 0);
}

Shape cabbage() {
    const Shape leaf =
        ellipsoid({0.05f, 0.1f, 0.1f}, palette::leaves.lighter(0.1f), 6).turned(0, 0, -20).at(0.095f, -0.02f, 0);
    return sphere(0.115f, Color::hex(0xC4E88A), 8) + leaf.ring(4);
}

}  // namespace tocalune::models
