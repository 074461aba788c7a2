/*
 * Builds small ornaments from kit primitives, joined with + and returned by value, so that a
 * caller can move them into larger models.
 */
#include "content/models/trinkets.h"

#include <array>

#include "content/models/kit.h"
#include "content/palette.h"

namespace tocalune::trinkets {

using namespace kit;

Shape padlock() {
    const Shape casing = roundedBox({0.56f, 0.46f, 0.18f}, 0.08f, {}, 2).gradient(palette::orange, palette::banana);
    const Shape shackle = tube(arc(0.17f, -20, 200, 6), {0.045f}, palette::steel.lighter(0.5f), 6, 2).at(0, 0.27f, 0);
    // The casing is 0.18 deep, so its faces lie at 0.09; the rod ends at 0.096 and shows on both
    // sides.
    const Shape keyhole = rod({0, 0.05f, -0.096f}, {0, 0.05f, 0.096f}, 0.06f, palette::ink, 10) +
                          extrude({{0, 0.08f}, {0.055f, -0.13f}, {-0.055f, -0.13f}}, 0.19f, palette::ink);
    return casing + shackle + keyhole;
}

Shape balloons(int count, float radius, float stringLength) {
    constexpr std::array colors{palette::coral, palette::banana, palette::blue, palette::pink, palette::grape};
    const Vec3 radii = Vec3(1, 1.22f, 1) * radius;
    Shape bunch;
    for (int i = 0; i < count; ++i) {
        // Five balloons stand 72 degrees apart, each tied 0.1 higher than the last.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const Vec3 top = alongYaw(360 * share) * (1.3f * radius) + worldUp * (stringLength + share / 2);
        // A sixth balloon would make `at` throw, as there are five colours.
        bunch += rod({}, top, 0.008f, palette::panel, 3) + ellipsoid(radii, colors.at(i), 8).at(top);
    }
    return bunch;
}

}  // namespace tocalune::trinkets
