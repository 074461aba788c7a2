/*
 * Builds rewards of growing size, from one coin to an open chest, out of a few shared parts. A
 * single lying coin is the base of everything: it is tilted to stand, piled into stacks and
 * scattered over a heap, so a change to it shows in all the rewards. The public functions only
 * arrange these parts and keep no state.
 */
#include "content/models/treasure.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "engine/core/random.h"

namespace tocalune::treasure {
namespace {

using namespace kit;

constexpr Color gold = Color::hex(0xFFC928);
constexpr Color deepGold = Color::hex(0xF09A14);
constexpr float coinRadius = 0.2f;
constexpr float coinHeight = 0.07f;

Shape star(float radius, Color color) {
    return extrude(starOutline(5, radius, radius / 2), 0.03f, color);
}

Shape lyingCoin() {
    // The body is thinner than coinHeight, the step between stacked coins, so a groove of about
    // 0.01 is left between bodies and the rims stay distinct. The rim's outer edge is 0.18 + 0.02,
    // the coin's full radius.
    return cylinder(coinRadius, coinHeight * 0.85f, {}, 18).gradient(deepGold, gold) +
           torus(coinRadius - 0.02f, 0.02f, gold.lighter(0.3f), 18).at(0, coinHeight * 0.8f, 0) +
           star(0.12f, deepGold).turned(-90, 0, 0).at(0, coinHeight * 0.8f, 0);
}

Shape standingCoin() {
    // At 78 degrees the coin leans back a little. Raising it by its radius brings its lowest edge
    // to about 0.004 above the ground.
    return lyingCoin().turned(78, 0, 0).at(0, coinRadius, 0);
}

Shape stack(int coins) {
    Shape pile;
    for (int i = 0; i < coins; ++i) {
        const auto level = static_cast<float>(i);
        // The sine and cosine run at different rates, so coins sit slightly askew without an
        // obvious pattern, and the same way on each call.
        pile += lyingCoin().at(0.018f * std::sin(level * 2.4f), level * coinHeight, 0.018f * std::cos(level * 1.7f));
    }
    return pile;
}

Shape heapOfCoins(Vec3 radii) {
    Shape heap = dome(1, deepGold, 14).scaled(radii);
    // The fixed seed gives the same heap each time.
    Random scatter(3);
    for (int i = 0; i < 26; ++i) {
        // The pitch stays between 20 and 85 degrees above the horizon, so coins land on the dome's
        // upper part. At 0.92 of its radii they are partly sunk into it.
        const Vec3 outward = euler(scatter.range(-85, -20), scatter.range(0, 360), 0) * worldForward;
        heap += lyingCoin().scaled(0.6f).pointed(outward + worldUp + worldForward * 0.5f).at(outward * radii * 0.92f);
    }
    return heap;
}

Shape chestLid() {
    const auto halfBarrel = [](float radius, float length, Color color) {
        // The cylinder is centred and laid along x, then everything below its axis is pressed flat
        // to y = 0. The upper half is lowered to 0.7, so a radius of 0.4 gives a lid 0.28 high.
        return cylinder(radius, length, color, 16).at(0, -length / 2, 0).turned(0, 0, 90).warped([](Vec3 point) {
            return Vec3(point.x, std::max(point.y * 0.7f, 0.0f), point.z);
        });
    };
    return halfBarrel(0.4f, 1.2f, palette::wood) + halfBarrel(0.42f, 0.14f, gold).at(0.45f, -0.01f, 0).paired();
}

}  // namespace

Shape oneCoin() {
    return standingCoin();
}

Shape fewCoins() {
    return stack(3).at(0.15f, 0, -0.12f) + standingCoin().at(-0.1f, 0, 0.12f);
}

Shape coinStacks() {
    return stack(9).at(0, 0, -0.2f) + stack(6).at(0.36f, 0, 0) + stack(4).at(-0.38f, 0, 0) +
           standingCoin().at(0, 0, 0.2f);
}

Shape moneyBag() {
    const Color cloth = palette::wood.lighter(0.3f);
    const Shape sack = lathe({{0, 0},
                              {0.32f, 0.02f},
                              {0.47f, 0.18f},
                              {0.48f, 0.38f},
                              {0.36f, 0.6f},
                              {0.16f, 0.76f},
                              {0.2f, 0.86f},
                              {0.3f, 0.98f},
                              {0.22f, 0.96f},
                              {0, 0.88f}},
                             {}, 20);
    return sack.gradient(cloth.darker(0.15f), cloth.lighter(0.15f)) +
           torus(0.18f, 0.05f, palette::coral, 16).at(0, 0.76f, 0) +
           star(0.22f, gold).turned(-8, 0, 0).at(0, 0.36f, 0.49f) + stack(3).at(0.5f, 0, 0.3f) +
           standingCoin().at(-0.48f, 0, 0.36f);
}

// The lid is first moved so that its back edge lies on the x axis, then turned open around that
// edge, and last put on the box's upper back edge at (0.55, -0.4). Turning it before the first
// move would swing it around its middle. The heap starts at 0.53, just below the rim, so no gap
// shows beneath it.
Shape chest() {
    return roundedBox({1.2f, 0.55f, 0.8f}, 0.05f, palette::wood, 2).at(0, 0.275f, 0) +
           roundedBox({0.14f, 0.58f, 0.84f}, 0.03f, gold).at(0.45f, 0.28f, 0).paired() +
           roundedBox({0.22f, 0.26f, 0.08f}, 0.04f, gold).at(0, 0.42f, 0.41f) +
           sphere(0.04f, palette::ink).at(0, 0.42f, 0.44f) + heapOfCoins({0.52f, 0.26f, 0.33f}).at(0, 0.53f, 0) +
           chestLid().at(0, 0, 0.4f).turned(-75, 0, 0).at(0, 0.55f, -0.4f);
}

}  // namespace tocalune::treasure
