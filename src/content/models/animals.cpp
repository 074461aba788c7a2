/*
 * Models the giraffe, zebra and flamingo as figures of jointed shapes. The two four-legged ones
 * come from one set of builders driven by a Build, while the flamingo is put together by hand. A
 * body part starts as an upright solid whose radius follows a Girth, is coloured in bands or
 * patches, and is then moved so that its joint lies at the origin. Each figure is built on the
 * first call and shared from then on.
 */
#include "content/models/animals.h"

#include "content/models/kit.h"
#include "content/palette.h"

namespace tocalune::animals {
namespace {

using namespace kit;

constexpr Color tawny = Color::hex(0xFFCB52);
constexpr Color chestnut = Color::hex(0xC4702A);
constexpr Color snow = Color::hex(0xFBF8F2);
constexpr Color soot = Color::hex(0x35313A);
constexpr Color flamingoPink = Color::hex(0xFF86A8);

/// The radius along something round, from 0 at its foot to 1 at its top.
using Girth = std::function<float(float along)>;

// The lambda copies its numbers, since the Girth outlives this call.
Girth tapering(float foot, float top) {
    return [=](float along) { return lerp(foot, top, along); };
}

// The product is 0 at both ends and 1 in the middle, and the small power fattens the ends: a tenth
// of the way along, the radius is already 0.69 of the full one. The max keeps rounding from giving
// pow a negative base, which would yield NaN.
Girth barrel(float radius) {
    return [=](float along) { return radius * std::pow(std::max(4 * along * (1 - along), 0.0f), 0.36f); };
}

/// Standing on the origin, in bands of two colours by turns.
Shape banded(float length, const Girth& girth, int bands, Color first, Color second, int sides) {
    // There is one more ring than there are bands, so the last lies exactly at the top. The count
    // must be at least 1, or the division below has no meaning.
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(bands);
        profile.emplace_back(girth(along), along * length);
    }
    const Shape plain = lathe(profile, first, sides);
    if (first == second) return plain;
    // Odd bands take the second colour. On a zebra's body, 1.65 long in 13 bands, a point at 0.2
    // gives 1.58, hence band 1 and a dark stripe. An odd count puts the first colour at both ends.
    return plain.patterned(
        [=](Vec3 at) { return static_cast<int>(at.y / length * static_cast<float>(bands)) % 2 ? second : first; });
}

/// Patches wound round the same, each a golden angle on from the last.
Shape patches(float length, const Girth& girth, int count, float size) {
    Shape all;
    for (int i = 0; i < count; ++i) {
        // Each patch sits in the middle of its equal share of the stretch from 0.1 to 0.9; the
        // first of 26 lies at 0.115. Staying off the ends also keeps the girth, which is divided
        // by below, above zero.
        const float along = lerp(0.1f, 0.9f, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const float radius = size * (0.8f + 0.1f * static_cast<float>(i % 4));
        // The disc is stood up first, so that its x runs round the body and its y along it, then
        // spun by a different angle each time to hide the repetition.
        all += disc(radius, chestnut, 5)
                   .turned(90, 0, 0)
                   .turned(0, 0, 37.0f * static_cast<float>(i))
                   .warped([&](Vec3 flat) {
                       const float height = along + flat.y / length;
                       // Sideways distance becomes an angle by dividing by the radius: 0.1 at a
                       // radius of 0.5 is 0.2 radians, or 11.5 degrees. Thus a patch keeps its
                       // width on thick and thin parts alike.
                       const float yaw = 137.5f * static_cast<float>(i) + toDegrees(flat.x / girth(along));
                       // The last term lifts the patch clear of the hide, by 0.022 for a size of
                       // 0.16, so that the two surfaces don't coincide.
                       return euler(0, yaw, 0) * Vec3(0, height * length, girth(height) + size * 0.14f);
                   });
    }
    return all;
}

/// What tells one four-legged animal from another. Lengths are metres.
struct Build {
    Color coat;
    // The same as the coat for an animal without stripes; banded() then skips the pattern.
    Color stripe;
    Color mane;
    Color muzzle;
    float bodyLength;
    float bodyRadius;
    // From the hip joint to the ground, shared equally by thigh and shin.
    float legLength;
    float neckLength;
    float neckLean;  ///< degrees forward
    // Besides the patches, this chooses horns over a forelock, ears that stick out further, and
    // fewer bands on the straight parts.
    bool patched;
};

Shape hide(const Build& build, float length, const Girth& girth, int bands, int sides) {
    return banded(length, girth, bands, build.coat, build.stripe, sides);
}

Shape torso(const Build& build) {
    const Girth girth = barrel(build.bodyRadius);
    Shape shape = hide(build, build.bodyLength, girth, 13, 12);
    if (build.patched) shape += patches(build.bodyLength, girth, 26, 0.16f);
    // Centred on its middle before it is tipped over, so the body joint lies at half its length
    // and the top end becomes the chest.
    return shape.at(0, -build.bodyLength / 2, 0).turned(90, 0, 0);
}

Shape neck(const Build& build) {
    const Girth girth = tapering(build.bodyRadius * 0.62f, 0.19f);
    // A taper is straight, so one band gives the full shape when no stripes are needed.
    Shape shape = hide(build, build.neckLength, girth, build.patched ? 1 : 7, 10);
    if (build.patched) shape += patches(build.neckLength, girth, 17, 0.11f);
    shape +=
        limb({0, build.neckLength * 0.2f, -girth(0.2f)}, {0, build.neckLength, -girth(1)}, 0.1f, 0.12f, build.mane, 6)
            .scaled(0.5f, 1, 1);
    // The lean is in the shape and not in the joint, so fourLegged() must work out the head's
    // place with the same angle.
    return shape.turned(build.neckLean, 0, 0);
}

Shape head(const Build& build) {
    // Five degrees past level, so the nose dips a little.
    Shape shape =
        hide(build, 0.66f, barrel(0.28f), build.patched ? 7 : 9, 10).at(0, -0.3f, 0).turned(95, 0, 0) +
        ellipsoid({0.25f, 0.2f, 0.24f}, build.muzzle).at(0, -0.11f, 0.36f) +
        sphere(0.035f, palette::ink, 5).at(0.1f, -0.03f, 0.55f).paired() +
        tube({{-0.15f, -0.17f, 0.535f}, {0, -0.21f, 0.57f}, {0.15f, -0.17f, 0.535f}}, {0.013f}, palette::ink, 4, 2);
    if (!build.patched) return shape + ellipsoid({0.08f, 0.13f, 0.17f}, build.mane, 6).at(0, 0.29f, -0.04f);
    const Shape horn = rod({0.08f, 0.2f, -0.05f}, {0.12f, 0.48f, -0.08f}, 0.035f, build.coat) +
                       sphere(0.07f, chestnut, 6).at(0.12f, 0.5f, -0.08f);
    return shape + horn.paired();
}

// Raised before it is turned, so that it tilts about its base, with the lowest 0.03 sunk into the
// head.
Shape ear(const Build& build) {
    return (ellipsoid({0.08f, 0.16f, 0.04f}, build.coat, 6) +
            ellipsoid({0.05f, 0.11f, 0.03f}, palette::pink, 6).at(0, 0, 0.02f))
        .at(0, 0.13f, 0)
        .turned(0, 0, build.patched ? 65 : 25);
}

void addLegs(Figure& figure, const Build& build) {
    const float half = build.legLength / 2;
    const Shape thigh = hide(build, half, tapering(0.1f, 0.19f), build.patched ? 1 : 4, 7).at(0, -half, 0);
    // The ball sits on the knee joint and covers the gap that opens when the shin bends.
    const Shape shin = (hide(build, half, tapering(0.085f, 0.1f), build.patched ? 1 : 4, 7) +
                        frustum(0.13f, 0.1f, 0.14f, soot, 7) + sphere(0.108f, build.coat, 6).at(0, half, 0))
                           .at(0, -half, 0);
    // Front and hind legs share the same two shapes. The names made here are those that clips look
    // up, with the side added by addPair.
    for (const auto& [end, side] : {std::pair{"front", 1.0f}, std::pair{"hind", -1.0f}}) {
        const std::string leg = std::string(end) + "Leg";
        figure.addPair(leg, "body", {-build.bodyRadius * 0.5f, -0.1f, side * build.bodyLength * 0.28f}, thigh);
        figure.addPair(std::string(end) + "Shin", leg, {0, -half, 0}, shin);
    }
}

Figure fourLegged(const Build& build) {
    Figure figure;
    // The extra 0.1 is taken back where the legs attach, so the hooves meet the ground: for the
    // giraffe, 1.8 - 0.1 - 0.85 - 0.85 = 0.
    figure.add("body", "", {0, build.legLength + 0.1f, 0}, torso(build));
    figure.add("neck", "body", {0, 0.05f, build.bodyLength * 0.25f}, neck(build));
    // This is the tip of the leaning neck. The giraffe's 2.2 at 16 degrees puts the head 2.11 up
    // and 0.61 forward of the neck joint.
    figure.add("head", "neck", euler(build.neckLean, 0, 0) * worldUp * build.neckLength, head(build));
    figure.add("eyes", "head", {0, 0.14f, 0.14f}, eye(0.1f).turned(0, 28, 0).at(0.16f, 0, 0).paired());
    figure.addPair("ear", "head", {-0.17f, 0.17f, -0.12f}, ear(build));
    figure.add("tail", "body", {0, 0.12f, -build.bodyLength * 0.47f},
               tube({{}, {0, -0.12f, -0.14f}, {0, -0.55f, -0.2f}}, {0.04f, 0.03f}, build.coat, 5, 2) +
                   ellipsoid({0.08f, 0.17f, 0.08f}, build.mane, 6).at(0, -0.64f, -0.2f));
    addLegs(figure, build);
    return figure;
}

Figure flamingoFigure() {
    constexpr float half = 0.42f;  // of a leg
    // Both the end of the neck's tube and the head's joint, so the two can't come apart when it is
    // changed.
    constexpr Vec3 nape{0, 0.66f, 0.06f};
    const Color shank = palette::coral.lighter(0.15f);
    const Color plume = flamingoPink.lighter(0.35f);

    Figure figure;
    // The 0.12 matches the drop to the leg joints, which leaves two halves of 0.42 to reach the
    // ground exactly.
    figure.add("body", "", {0, 2 * half + 0.12f, 0},
               (ellipsoid({0.2f, 0.2f, 0.32f}) + cone(0.13f, 0.3f, {}, 6).turned(-72, 0, 0).at(0, 0.02f, -0.22f))
                   .gradient(flamingoPink, plume));
    figure.add("neck", "body", {0, 0.04f, 0.22f},
               tube({{}, {0, 0.16f, 0.15f}, {0, 0.42f, -0.02f}, nape}, {0.085f, 0.05f, 0.048f}, flamingoPink));
    figure.add("head", "neck", nape,
               sphere(0.125f, flamingoPink.lighter(0.15f), 8) +
                   limb({0, -0.02f, 0.08f}, {0, -0.04f, 0.21f}, 0.06f, 0.048f, palette::panel, 6) +
                   limb({0, -0.045f, 0.22f}, {0, -0.15f, 0.26f}, 0.048f, 0.015f, soot, 6));
    figure.add("eyes", "head", {0, 0.04f, 0.06f},
               eye(0.052f, palette::ink, 6).turned(0, 40, 0).at(0.075f, 0, 0).paired());
    // The shape hangs below and behind its joint, so the wing turns from the shoulder.
    figure.addPair("wing", "body", {-0.16f, 0.1f, 0.05f},
                   ellipsoid({0.06f, 0.14f, 0.27f}, {}, 6)
                       .gradient(palette::coral, plume, worldForward)
                       .at(-0.02f, -0.08f, -0.1f));
    figure.addPair("leg", "body", {-0.08f, -0.12f, 0}, rod({}, {0, -half, 0}, 0.02f, shank, 4));
    // The shin's own joint is at the knee, where the small ball hides the bend; the foot is at its
    // far end.
    figure.addPair("shin", "leg", {0, -half, 0},
                   sphere(0.035f, shank, 4) + rod({}, {0, -half, 0}, 0.018f, shank, 4) +
                       cone(0.09f, 0.04f, shank, 4).at(0, -half, 0.04f));
    return figure;
}

}  // namespace

const Figure& giraffe() {
    // With coat and stripe alike, the pattern comes from the patches alone.
    static const Figure figure = fourLegged({.coat = tawny,
                                             .stripe = tawny,
                                             .mane = chestnut,
                                             .muzzle = palette::face,
                                             .bodyLength = 1.9f,
                                             .bodyRadius = 0.56f,
                                             .legLength = 1.7f,
                                             .neckLength = 2.2f,
                                             .neckLean = 16,
                                             .patched = true});
    return figure;
}

const Figure& zebra() {
    static const Figure figure = fourLegged({.coat = snow,
                                             .stripe = soot,
                                             .mane = soot,
                                             .muzzle = palette::steel,
                                             .bodyLength = 1.65f,
                                             .bodyRadius = 0.46f,
                                             .legLength = 0.95f,
                                             .neckLength = 0.9f,
                                             .neckLean = 32,
                                             .patched = false});
    return figure;
}

const Figure& flamingo() {
    static const Figure figure = flamingoFigure();
    return figure;
}

}  // namespace tocalune::animals
