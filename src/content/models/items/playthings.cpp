/*
 * Builds toys, weapons and other props from simple solids. Those with a handle have the grip
 * around the origin and the working end up along +y; the dart is turned to point along +z. On flat
 * bodies, details that show on both faces are made thicker than the body they sit in, instead of
 * being placed twice. Parts that join overlap slightly, which hides the open ends of turned
 * profiles.
 */
#include "content/models/items/playthings.h"

#include "content/models/items/paints.h"
#include "content/models/kit.h"

namespace tocalune::models {
namespace {

using namespace kit;
using namespace paints;

constexpr Color willow = Color::hex(0xEBC78A);

Shape tapedHandle(float length, Color color) {
    // Centred on the origin, so it reaches length / 2 up; whatever is mounted on it must start
    // below that to leave no gap, as the baseball club does at 0.12 under a top of 0.14.
    return cylinder(0.03f, length, color, 8).at(0, -length / 2, 0) +
           ellipsoid({0.046f, 0.022f, 0.046f}, color, 8).at(0, -length / 2, 0);
}

/// Two eyes that look back along -z, at whoever holds it.
Shape eyesAt(Vec3 rightEye, float radius) {
    // Turned round before it is moved, so only the gaze flips. `rightEye` needs an x away from 0,
    // or the pair falls together.
    return eye(radius).turned(-10, 180, 0).at(rightEye).paired();
}

}  // namespace

Shape baseballBat() {
    const Shape club =
        lathe({{0.028f, 0.12f}, {0.036f, 0.3f}, {0.064f, 0.55f}, {0.07f, 0.74f}, {0.05f, 0.79f}, {0, 0.8f}}, willow);
    const Shape band = lathe({{0.068f, 0.57f}, {0.07f, 0.62f}}, scarlet);
    return club + band + tapedHandle(0.28f, palette::blue);
}

Shape cricketBat() {
    const Shape blade = roundedBox({0.17f, 0.62f, 0.05f}, 0.022f, willow).at(0, 0.46f, 0);
    const Shape sticker =
        box({0.11f, 0.2f, 0.054f}, palette::teal) + extrude(starOutline(5, 0.045f, 0.02f), 0.06f, Color::white());
    return blade + sticker.at(0, 0.36f, 0) + tapedHandle(0.32f, palette::coral);
}

Shape knife() {
    // The gradient runs along +x, so the cutting edge at -0.055 is white and the spine at 0.03
    // dark silver.
    const Shape blade = extrude({{0.03f, 0}, {0.03f, 0.36f}, {-0.025f, 0.28f}, {-0.055f, 0.16f}, {-0.055f, 0}}, 0.012f)
                            .gradient(Color::white(), silver.darker(0.2f), worldRight);
    const Shape guard = roundedBox({0.13f, 0.026f, 0.05f}, 0.01f, gold).at(-0.01f, 0.1f, 0);
    return blade.at(0, 0.1f, 0) + guard + roundedBox({0.058f, 0.22f, 0.044f}, 0.018f, palette::wood.darker(0.25f));
}

Shape axe() {
    const Shape haft = tube({{0.015f, -0.16f, 0}, {0, 0.1f, 0}, {0.012f, 0.35f, 0}, {0, 0.58f, 0}},
                            {0.034f, 0.027f, 0.03f}, palette::wood, 6, 2);
    const Shape head = extrude(
        {{0.07f, -0.055f}, {0.07f, 0.055f}, {-0.06f, 0.055f}, {-0.17f, 0.11f}, {-0.17f, -0.13f}, {-0.06f, -0.055f}},
        0.07f, scarlet);
    const Shape edge =
        extrude({{-0.17f, 0.11f}, {-0.22f, 0.13f}, {-0.245f, 0}, {-0.22f, -0.15f}, {-0.17f, -0.13f}}, 0.035f, silver);
    return haft + (head + edge).at(0, 0.48f, 0);
}

Shape shocker() {
    const Shape head = roundedBox({0.15f, 0.17f, 0.075f}, 0.025f, palette::banana).at(0, 0.18f, 0);
    // 0.082 deep against the head's 0.075, so one bolt shows at front and back.
    const Shape bolt = extrude({{0.025f, 0.06f},
                                {-0.035f, -0.008f},
                                {-0.005f, -0.008f},
                                {-0.025f, -0.06f},
                                {0.035f, 0.012f},
                                {0.005f, 0.012f}},
                               0.082f, charcoal);
    const Shape prong =
        rod({0.05f, 0.25f, 0}, {0.05f, 0.33f, 0}, 0.011f, silver) + sphere(0.021f, spark, 6).at(0.05f, 0.335f, 0);
    // Runs from one spark to the other and is uneven, so it stays out of the mirroring.
    const Shape arcing =
        tube({{-0.05f, 0.335f, 0}, {-0.018f, 0.36f, 0}, {0.015f, 0.32f, 0}, {0.05f, 0.335f, 0}}, {0.007f}, spark, 4, 1);
    return roundedBox({0.075f, 0.24f, 0.06f}, 0.02f, charcoal) + head + bolt.at(0, 0.18f, 0) + prong.paired() + arcing;
}

Shape lighter() {
    const Shape tank = roundedBox({0.12f, 0.24f, 0.065f}, 0.025f, scarlet).at(0, 0.02f, 0);
    const Shape hood = roundedBox({0.075f, 0.065f, 0.06f}, 0.012f, silver).at(-0.02f, 0.165f, 0);
    const Shape wheel = rod({0.035f, 0.17f, -0.02f}, {0.035f, 0.17f, 0.02f}, 0.026f, charcoal, 8);
    const Shape flame =
        lathe({{0, 0}, {0.03f, 0.025f}, {0.026f, 0.06f}, {0, 0.13f}}, {}, 8).gradient(palette::banana, palette::orange);
    return tank + hood + wheel + flame.at(-0.02f, 0.195f, 0);
}

Shape cactus() {
    const Color clay = Color::hex(0xD9763F);
    const Shape pot = frustum(0.075f, 0.1f, 0.14f, clay).at(0, -0.08f, 0) +
                      cylinder(0.115f, 0.04f, clay.lighter(0.1f)).at(0, 0.05f, 0);
    const Shape stem = limb({0, 0.12f, 0}, {0, 0.38f, 0}, 0.062f, 0.072f, palette::leaves);
    const Shape arm =
        tube({{0.04f, 0.2f, 0}, {0.13f, 0.21f, 0}, {0.155f, 0.33f, 0}}, {0.036f}, palette::leaves.lighter(0.1f), 6, 2);
    // Six around the stem, then three rows 0.075 apart, at 0.16, 0.235 and 0.31: 18 spines.
    const Shape spines =
        cone(0.007f, 0.045f, palette::panel, 3).turned(80, 0, 0).at(0, 0.16f, 0.058f).ring(6).row(3, {0, 0.075f, 0});
    const Shape flower =
        extrude(starOutline(5, 0.055f, 0.028f), 0.02f, palette::pink).turned(70, 0, 0).at(0.01f, 0.455f, 0);
    return pot + stem + arm + arm.mirrored().at(0, 0.05f, 0) + spines + flower +
           eyesAt({0.028f, 0.37f, -0.058f}, 0.024f);
}

Shape dart() {
    const Shape shaft =
        lathe({{0, -0.2f}, {0.011f, -0.19f}, {0.011f, -0.03f}, {0.027f, 0}, {0.027f, 0.09f}, {0.008f, 0.12f}}, gold, 8);
    const Shape point = cone(0.008f, 0.11f, silver, 5).at(0, 0.115f, 0);
    const Shape flight = extrude({{0, -0.06f}, {0.07f, -0.14f}, {0.07f, -0.23f}, {0, -0.19f}}, 0.006f, scarlet);
    // Turned last, because the ring of flights goes around the y axis, along which the dart is
    // built.
    return (shaft + point + flight.ring(4)).turned(90, 0, 0);
}

Shape boxingGlove() {
    const Shape mitt =
        ellipsoid({0.135f, 0.125f, 0.17f}, {}, 12).gradient(scarlet.darker(0.15f), scarlet.lighter(0.08f));
    const Shape thumb = limb({-0.09f, -0.01f, -0.06f}, {-0.13f, -0.02f, 0.04f}, 0.055f, 0.045f, scarlet);
    const Shape cuff = rod({0, 0, -0.24f}, {0, 0, -0.12f}, 0.1f, Color::white(), 12);
    const Shape star = extrude(starOutline(5, 0.055f, 0.026f), 0.02f, gold).turned(80, 0, 0).at(0, 0.116f, -0.04f);
    return mitt + thumb + cuff + star;
}

Shape knuckleDuster() {
    constexpr float pitch = 0.066f;
    const Shape loop =
        torus(0.034f, 0.012f, gold, 8, 4) + cone(0.018f, 0.055f, silver, 5).pointed(worldForward).at(0, 0, 0.04f);
    const Shape rest =
        tube({{-0.11f, 0, -0.03f}, {-0.07f, 0, -0.1f}, {0.07f, 0, -0.1f}, {0.11f, 0, -0.03f}}, {0.016f}, gold, 5, 2);
    // A row starts where its piece is and grows one way, so going back by 1.5 pitches centres the
    // four loops: -0.099, -0.033, 0.033 and 0.099.
    return loop.row(4, {pitch, 0, 0}).at(-1.5f * pitch, 0, 0) + rest;
}

Shape bomb() {
    const Shape shell = sphere(0.16f, {}, 12).gradient(charcoal.darker(0.3f), charcoal.lighter(0.15f));
    const Shape fuse = tube({{0, 0.18f, 0}, {0.015f, 0.25f, 0}, fuseTip}, {0.011f}, palette::path, 5, 2);
    const Shape warning = extrude(starOutline(8, 0.065f, 0.036f), 0.02f, palette::banana).at(0, 0, 0.15f).ring(2);
    return shell + cylinder(0.048f, 0.05f, palette::steel, 8).at(0, 0.145f, 0) + fuse + warning;
}

Shape basketball() {
    constexpr float radius = 0.18f;
    // The tube is centred 0.001 outside the ball, so a little over half of it stands out as a
    // seam.
    const Shape seam = torus(radius + 0.001f, 0.007f, palette::ink, 16, 3);
    return sphere(radius, Color::hex(0xF5822A), 16) + seam + seam.turned(90, 0, 0) + seam.turned(0, 0, 90);
}

Shape poo() {
    constexpr int points = 13;
    constexpr float degreesApart = 80;
    std::vector<Vec3> swirl;
    for (int i = 0; i < points; ++i) {
        const float rise = static_cast<float>(i) / (points - 1);
        // Twelve steps of 80 degrees make 2.67 turns while the radius shrinks to 0. The height
        // lags at first: halfway through the points the radius is 0.06, but the height only about
        // 0, short of the middle at 0.035.
        const Vec3 around = alongYaw(degreesApart * static_cast<float>(i));
        swirl.push_back(around * (0.12f * (1 - rise)) + worldUp * lerp(-0.09f, 0.16f, rise * std::sqrt(rise)));
    }
    const Color brown = Color::hex(0x7B4A22);
    const Shape pile =
        tube(swirl, {0.055f, 0.062f, 0.055f, 0.048f, 0.012f}, {}, 6, 2) + cone(0.13f, 0.22f, {}, 6).at(0, -0.12f, 0);
    // The eyes are added after the gradient, which would paint over them.
    return pile.gradient(brown, brown.lighter(0.15f)) + eyesAt({0.045f, 0.02f, -0.105f}, 0.036f);
}

Shape puddle() {
    const Color yellow = Color::hex(0xFFE24D);
    // Makes five lobes, from 0.5 * 0.88 = 0.44 to 0.5 * 1.12 = 0.56; the middle stays put.
    const Shape pool =
        disc(0.5f, yellow, 16).warped([](Vec3 p) { return p * (1 + 0.12f * std::sin(5 * std::atan2(p.x, p.z))); });
    // The drops are 72 degrees apart, as the lobes are, and clear of them; the light patch is
    // raised by 0.004 so that it does not coincide with the pool.
    return pool + disc(0.07f, yellow, 8).at(0.1f, 0, 0.68f).ring(5) + disc(0.2f, yellow.lighter(0.4f)).at(0, 0.004f, 0);
}

}  // namespace tocalune::models
