/*
 * Models market barrows out of simple shapes and sets five of them at places taken from the
 * layout. For each one, addBarrow adds the model to the scenery, then a solid box, and then the
 * wares on top, all with the same foot and yaw so that they stay lined up.
 */
#include "content/scenes/zoo/barrows.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/wares.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/items.h"

namespace tocalune {
namespace {

using namespace kit;

// Length, height of the top above the ground, and depth. The model, the solid box and the surface
// for the wares all use it, but the wheels, legs and parasol have fixed positions and must be
// adjusted by hand.
constexpr Vec3 bedSize{2.2f, 0.8f, 0.8f};

// The wheel is made lying flat and then stood upright. Raising it by 0.32 + 0.04 = 0.36 rests the
// rim on the ground. Each rod spans the full diameter, so three of them give six spokes.
Shape wheel(Color color) {
    constexpr float radius = 0.32f;
    const Shape spokes = rod({-radius, 0, 0}, {radius, 0, 0}, 0.018f, palette::panel, 4).ring(3);
    return (torus(radius, 0.04f, palette::wood.darker(0.25f), 12, 4) + spokes + sphere(0.07f, color, 6))
        .turned(90, 0, 0)
        .at(0, radius + 0.04f, 0);
}

Shape parasol(Color color) {
    constexpr int panels = 10;
    const Shape shade = cone(0.95f, 0.4f, {}, panels).patterned(gores(panels, color, palette::panel));
    return cylinder(0.025f, 2.5f, palette::panel, 5) + shade.at(0, 2.25f, 0) + sphere(0.06f, color, 6).at(0, 2.68f, 0);
}

Shape barrow(Color color) {
    const Shape bed = box({bedSize.x - 0.1f, 0.34f, bedSize.z - 0.1f}, color).at(0, 0.57f, 0) +
                      roundedBox({bedSize.x, 0.07f, bedSize.z}, 0.025f, palette::path).at(0, bedSize.y - 0.035f, 0);
    // The slats start at x = -0.8 and step by 0.4 to 0.8. They are 0.02 deeper than the bed, so
    // they stand out by 0.01 on each long side.
    const Shape slats = box({0.16f, 0.3f, bedSize.z - 0.08f}, palette::panel).at(-0.8f, 0.57f, 0).row(5, {0.4f, 0, 0});
    const Shape side = wheel(color).at(0.55f, 0, 0.43f) +
                       rod({-0.85f, 0, 0.28f}, {-0.85f, 0.45f, 0.28f}, 0.04f, palette::wood) +
                       rod({-1, 0.6f, 0.28f}, {-1.5f, 0.78f, 0.28f}, 0.028f, palette::wood);
    // The second side is mirrored in z and not turned round, which keeps both wheels at one end
    // and both legs and handles at the other.
    return bed + slats + side + side.scaled(1, 1, -1) + parasol(color).at(0.95f, 0, -0.45f);
}

void addBarrow(Zoo& zoo, Vec3 foot, float yaw, Color color, const std::vector<Ware>& load) {
    zoo.scenery.add(barrow(color).turned(0, yaw, 0).at(foot));
    // The box is placed by its centre, half its height (0.4) above the foot, so that it reaches
    // from the ground to the top.
    zoo.scenery.addBox(foot + worldUp * (bedSize.y / 2), bedSize, yaw);
    layOut(zoo, {foot + worldUp * bedSize.y, bedSize.x - 0.1f, yaw}, load);
}

}  // namespace

void addBarrows(Zoo& zoo) {
    using namespace items;
    constexpr float north = 0;
    constexpr float south = 180;
    constexpr float west = 270;
    constexpr Vec3 lyingFlat{0, 0, -90};
    constexpr Vec3 sideOn{0, 90, 0};

    addBarrow(zoo, layout::fruitBarrow, north, palette::orange,
              {{banana(), lyingFlat}, {orange()}, {pineapple()}, {coconut()}, {watermelon()}});
    addBarrow(zoo, layout::rowdyBarrow, west, palette::coral, {{bottle()}, {bottle()}, {cola()}, {bomb()}, {bomb()}});
    addBarrow(zoo, layout::prankBarrow, south, palette::grape, {{faceMask()}, {shocker()}, {bananaGun(), sideOn}});
    addBarrow(zoo, layout::bombBarrow, south, palette::blue, {{bomb()}, {bomb()}, {helmet()}, {bottle()}});
    addBarrow(zoo, layout::drinksBarrow, north, palette::teal,
              {{limeSoda()}, {grapeSoda()}, {coffee()}, {bottle()}, {watermelon()}});
}

}  // namespace tocalune
