/*
 * Builds the costumes that tell the monkeys apart, and binds them with colours into a table of
 * looks. Headwear is drawn around the middle of the head and clothes around the middle of the
 * body, so whoever uses a look has to move them there. A look holds plain function pointers, so no
 * shape is made until one is called; that is also why a tuft of a given colour needs a small
 * function of its own. pickedDoll turns a stored number into an entry of the table.
 */
#include "content/models/monkey_looks.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "engine/services/preferences.h"
#include "game/frontend/selection_manager.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Color ginger = Color::hex(0xD9792B);
constexpr Color charcoal = Color::hex(0x4B4655);
constexpr Color snow = Color::hex(0xEDE6F2);
constexpr Color caramel = Color::hex(0xB9804A);
constexpr Color khaki = Color::hex(0xE3C98A);
constexpr Color olive = Color::hex(0x6B9A45);
constexpr Color scarlet = Color::hex(0xE2403A);

Shape tuft(Color fur) {
    const Shape lock = tube({{0, 0.19f, 0.03f}, {0, 0.26f, 0.04f}, {0, 0.3f, 0.09f}}, {0.035f, 0.008f}, fur, 5, 2);
    // The side locks are lowered so that their root is near the origin, tilted there, and lifted
    // back; turned where they stand, they would swing out sideways from the head.
    return lock + lock.at(0, -0.2f, 0).turned(0, 0, -35).at(0.02f, 0.19f, -0.01f).paired();
}

/// Covers the body from the waist to the neck.
Shape shirt(Color color) {
    // Slightly wider than the trunk beneath, or the fur would poke through: at y = -0.04 the
    // radius is 0.19, against about 0.17.
    return lathe({{0.185f, -0.1f}, {0.19f, -0.04f}, {0.182f, 0.02f}, {0.165f, 0.08f}, {0.135f, 0.14f}, {0.07f, 0.21f}},
                 color, 10)
        .scaled(1, 1, 0.96f);
}

Shape brownTuft() {
    return tuft(palette::fur);
}

Shape neckerchief() {
    const Shape point = extrude({{-0.1f, 0}, {0.1f, 0}, {0, -0.13f}}, 0.02f, palette::coral).turned(-22, 0, 0);
    return torus(0.1f, 0.035f, palette::coral, 8, 4).at(0, 0.165f, 0) + point.at(0, 0.16f, 0.12f);
}

Shape sunHelmet() {
    const Shape brim = lathe({{0, 0.01f}, {0.29f, -0.025f}, {0.19f, 0.035f}}, khaki.darker(0.08f), 12);
    const Shape band = frustum(0.2f, 0.195f, 0.035f, olive, 12).at(0, 0.025f, 0);
    // Only the dome is flattened and raised by itself; the tilt, which lifts the brim off the
    // face, takes the whole helmet.
    return (brim + band + dome(0.195f, khaki, 12).scaled(1, 0.85f, 1).at(0, 0.04f, 0))
        .turned(-12, 0, 0)
        .at(0, 0.14f, 0);
}

Shape safariShirt() {
    const Shape pocket = box({0.07f, 0.07f, 0.02f}, khaki).turned(-12, 25, 0).at(0.07f, 0.04f, 0.155f);
    return shirt(olive) + pocket.paired() + torus(0.18f, 0.02f, palette::ink, 10, 4).at(0, -0.1f, 0);
}

Shape pirateHat() {
    const std::vector<Vec2> outline{{-0.34f, 0},   {0.34f, 0},     {0.3f, 0.12f},   {0.16f, 0.12f},
                                    {0.1f, 0.24f}, {-0.1f, 0.24f}, {-0.16f, 0.12f}, {-0.3f, 0.12f}};
    // One slanting bone is enough, as its mirror image crosses it.
    const Shape bone = rod({-0.06f, -0.04f, 0}, {0.06f, 0.04f, 0}, 0.012f, Color::white(), 4).paired();
    const Shape skull = ellipsoid({0.04f, 0.04f, 0.015f}, Color::white(), 6).at(0, 0.065f, 0);
    const Shape hat = extrude(roundedOutline(outline), 0.12f, palette::ink) + (bone + skull).at(0, 0.1f, 0.06f);
    const Shape scarf = dome(0.225f, scarlet, 12).scaled(1, 0.65f, 0.92f).turned(-18, 0, 0).at(0, 0.1f, -0.025f);
    const Shape earring = torus(0.035f, 0.009f, palette::banana, 8, 3).turned(90, 0, 0).at(0.29f, -0.09f, 0);
    return scarf + hat.turned(-10, 0, 6).at(0, 0.17f, 0.03f) + earring;
}

Shape stripedShirt() {
    // Bands 0.06 high, counted from the hem at y = -0.1: a height of -0.07 gives 0.5, so band 0
    // and scarlet, and -0.01 gives 1.5, so band 1 and plain. Starting at the hem keeps the
    // quotient from going negative, where the cast would round toward zero.
    const auto stripes = [](Vec3 p) { return static_cast<int>((p.y + 0.1f) / 0.06f) % 2 == 0 ? scarlet : Color{}; };
    return shirt({}).patterned(stripes);
}

Shape crown() {
    const Shape spike = cone(0.042f, 0.09f, palette::banana, 4) + sphere(0.018f, palette::coral, 4).at(0, 0.09f, 0);
    const Shape band = frustum(0.12f, 0.14f, 0.07f, palette::banana, 12);
    return (band + spike.at(0, 0.06f, 0.11f).ring(6)).turned(0, 0, -8).at(0.02f, 0.175f, 0);
}

Shape royalCape() {
    const Shape cloth = lathe({{0.25f, -0.26f}, {0.21f, 0}, {0.11f, 0.18f}}, palette::grape, 10).warped([](Vec3 p) {
        // Flattens the cloth and pushes it back until even its front lies behind the middle of the
        // body: at the hem, z = 0.25 lands at about -0.016.
        return Vec3{p.x, p.y, p.z * 0.45f - 0.1f + (p.y - 0.1f) * 0.08f};
    });
    const Shape clasp = ellipsoid({0.04f, 0.04f, 0.02f}, palette::banana, 6).at(0, 0.13f, 0.14f);
    return cloth.twoSided() + torus(0.11f, 0.04f, palette::grape, 8, 4).at(0, 0.165f, 0) + clasp;
}

Shape caramelTuft() {
    return tuft(caramel);
}

Shape nappyAndBib() {
    // The negative height turns the dome into a cup that opens upward; scaled reverses the
    // winding, so it still faces outward.
    const Shape nappy = dome(0.195f, Color::white(), 10).scaled(1, -0.85f, 0.98f).at(0, -0.08f, 0);
    return nappy + ellipsoid({0.1f, 0.09f, 0.03f}, palette::sky, 8).turned(-22, 0, 0).at(0, 0.08f, 0.145f);
}

}  // namespace

// pickedDoll finds a doll by its position here, so reordering the entries changes which doll a
// saved choice means.
const std::array<MonkeyLook, 4> monkeyDolls{{
    {"Momo", palette::fur, palette::face, palette::coral, brownTuft, neckerchief},
    {"Scout", ginger, Color::hex(0xFFE0B8), olive, sunHelmet, safariShirt},
    {"Captain", charcoal, Color::hex(0xE0BFA8), scarlet, pirateHat, stripedShirt},
    {"King Coco", snow, Color::hex(0xFFB9B0), palette::grape, crown, royalCape},
}};

const MonkeyLook babyMonkeyLook{"Baby", caramel, Color::hex(0xFFDDBB), palette::sky, caramelTuft, nappyAndBib};

const MonkeyLook& pickedDoll() {
    const int index = preferences().getInt(SelectionManager::pickedKey);
    // A stored number outside the table, below zero or past the end, falls back to the first doll.
    return index >= 0 && index < std::ssize(monkeyDolls) ? monkeyDolls[index] : monkeyDolls.front();
}

}  // namespace tocalune
