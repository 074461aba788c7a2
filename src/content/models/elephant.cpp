/*
 * Models an elephant out of simple solids and hangs the pieces on named joints. Each piece is
 * built around its own joint, so the offsets in the plan and the shifts inside the pieces have to
 * agree; the feet, for instance, reach the ground only because hips and body height cancel out.
 * The plan is made once, on first use, and every elephant built from it draws on the same joints
 * and meshes.
 */
#include "content/models/elephant.h"

#include "content/models/figure.h"
#include "content/models/kit.h"
#include "content/palette.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Color hide = palette::elephant.lighter(0.12f);
constexpr Color blush = Color::hex(0xF7B3C2);
constexpr Color ivory = Color::hex(0xFFF8E4);

constexpr float bodyHeight = 1.4f;
constexpr Vec3 bodyRadii{0.98f, 0.9f, 1.25f};
constexpr Vec3 headCentre{0, 0.2f, 0.35f};  // from the neck
constexpr float trunkBone = 0.23f;

/// Hangs from a hip at that height.
Shape leg(float height) {
    // Modelled from the sole up and then lowered by `height`, which puts the origin at the hip.
    // The profile runs 0.3 further up, so that the top is buried in the body.
    const Shape pillar =
        lathe({{0, 0}, {0.36f, 0}, {0.37f, 0.12f}, {0.31f, 0.4f}, {0.36f, height}, {0, height + 0.3f}}, hide, 12);
    const Shape nail = ellipsoid({0.085f, 0.1f, 0.05f}, ivory, 6).at(0, 0.08f, 0.345f);
    const Shape anklet = torus(0.325f, 0.045f, palette::banana, 12, 4).at(0, 0.36f, 0);
    return (pillar + nail + nail.turned(0, 32, 0).paired() + anklet).at(0, -height, 0);
}

/// A cloth over the back, reaching `drop` degrees down each flank and `reach` degrees fore and aft.
Shape cloth(float drop, float reach, float lift, Color color) {
    constexpr int across = 10;
    constexpr int along = 3;
    Shape shape;
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= along; ++j) {
            const Quat place =
                euler(0, 0, drop * (2.0f * i / across - 1)) * euler(reach * (2.0f * j / along - 1), 0, 0);
            const Vec3 normal = place * worldUp;
            const std::uint32_t last = shape.addVertex(normal * (bodyRadii + lift), normal, color);
            // `last` is the vertex just added and each row holds along + 1 = 4, so the neighbours
            // in the row before are 4 and 5 back: vertex 5 closes the quad 0, 1, 5, 4.
            if (i > 0 && j > 0) shape.addQuad(last - along - 2, last - along - 1, last, last - 1);
        }
    }
    return shape;
}

Shape blanket() {
    const Shape tassel = cone(0.06f, 0.18f, palette::banana, 5).at(0.93f, -0.2f, -0.48f).row(4, {0, 0, 0.32f});
    const Shape star = extrude(starOutline(5, 0.22f, 0.1f), 0.05f, palette::panel).turned(24, -90, 0);
    // The upper cloth is 7 degrees shorter on the flanks and 5 fore and aft, which leaves the
    // lower one showing as a border; the extra 0.02 of lift keeps it on top.
    return cloth(92, 27, 0.03f, palette::banana) + cloth(85, 22, 0.05f, palette::coral) +
           (tassel + star.at(0.94f, 0.38f, 0)).paired();
}

Shape body() {
    const Shape barrel = sphere(1, hide, 18).turned(90, 0, 0).scaled(bodyRadii).gradient(hide.darker(0.1f), hide);
    // The hips lie at 1.05 - 1.4 = -0.35 from the body's joint, so the soles end up 1.4 below it,
    // on the ground.
    return barrel + blanket() + leg(1.05f).at(0.5f, 1.05f - bodyHeight, -0.68f).paired();
}

Shape head() {
    const Shape skull = ellipsoid({0.74f, 0.72f, 0.68f}, hide, 18);
    const Shape cheek = ellipsoid({0.3f, 0.27f, 0.28f}, hide, 10).at(0.35f, -0.3f, 0.36f);
    const Shape rosy = ellipsoid({0.13f, 0.09f, 0.04f}, blush, 8).turned(-15, 35, 0).at(0.49f, -0.22f, 0.565f);
    const Shape tusk =
        tube({{0.27f, -0.42f, 0.52f}, {0.37f, -0.6f, 0.76f}, {0.43f, -0.5f, 1.02f}}, {0.085f, 0.075f, 0.02f}, ivory, 8);
    const Shape brow = tube(arc(0.17f, 50, 130, 3), {0.018f, 0.026f, 0.018f}, hide.darker(0.45f), 4, 2);
    const Shape hair =
        tube({{0, 0.68f, 0.1f}, {0.03f, 0.8f, 0.1f}, {0.1f, 0.88f, 0.12f}}, {0.02f, 0.01f}, hide.darker(0.45f), 4, 2);
    const Shape side = cheek + rosy + tusk + hair + brow.turned(-30, 28, -8).at(0.3f, 0.26f, 0.57f);
    return (skull + side.paired()).at(headCentre);
}

Shape eyes() {
    return eye(0.15f, palette::ink, 12).scaled(0.95f, 1.15f, 0.6f).turned(-8, 18, 0).at(0.31f, 0, 0).paired();
}

Shape jaw() {
    return ellipsoid({0.27f, 0.13f, 0.3f}, hide).at(0, -0.04f, 0.22f) +
           ellipsoid({0.21f, 0.07f, 0.24f}, palette::coral.darker(0.1f), 8).at(0, 0.045f, 0.24f);
}

Shape leftEar() {
    const auto fan = [](Vec3 p) {
        // Wide above, narrow below, and cupped forward.
        return Vec3{p.x * (1 + 0.35f * p.y) - 0.12f * p.y, p.y, p.z + 0.22f * (p.x * p.x + p.y * p.y)};
    };
    const Shape flap = sphere(1, hide, 14).turned(90, 0, 0).scaled(0.56f, 0.72f, 0.08f);
    const Shape lining = dome(1, blush, 14).turned(90, 0, 0).scaled(0.42f, 0.56f, 0.05f).at(0, 0, 0.045f);
    // Pushed outward after warping, so that the ear turns near its inner edge and not around its
    // middle.
    return (flap + lining).warped(fan).at(-0.46f, -0.05f, -0.05f);
}

float trunkRadius(int joint) {
    // The root puts most of the taper near the head: 0.25 at joint 0, about 0.2 at joint 1 and
    // 0.125 at joint 6. Neighbouring segments ask for the same joint, so their ends match.
    return lerp(0.25f, 0.125f, std::sqrt(static_cast<float>(joint) / trunkSegments));
}

Shape trunkSegment(int index) {
    const Vec3 end{0, -trunkBone, 0};
    const Shape segment = limb({}, end, trunkRadius(index), trunkRadius(index + 1), hide, 10);
    if (index + 1 < trunkSegments) return segment;

    const Shape nostril = ellipsoid({0.024f, 0.012f, 0.034f}, hide.darker(0.55f), 8).at(0.042f, -0.054f, 0);
    return segment + (ellipsoid({0.14f, 0.06f, 0.13f}, lerp(hide, blush, 0.35f), 12) + nostril.paired())
                         .at(end - worldUp * 0.09f);
}

Shape tail() {
    return tube({{}, {0, -0.2f, -0.16f}, {0, -0.62f, -0.2f}}, {0.07f, 0.035f}, hide) +
           ellipsoid({0.08f, 0.16f, 0.08f}, hide.darker(0.45f), 6).at(0, -0.72f, -0.2f);
}

Figure plan() {
    Figure figure;
    figure.add("body", "", {0, bodyHeight, -0.25f}, body());
    figure.addPair("foreLeg", "body", {-0.5f, 1.05f - bodyHeight, 0.62f}, leg(1.05f));
    figure.add("tail", "body", {0, 0.3f, -1.14f}, tail());
    figure.add("head", "body", {0, 0.48f, 0.95f}, head());
    figure.add("eyes", "head", headCentre + Vec3{0, 0.16f, 0.585f}, eyes());
    figure.add("jaw", "head", headCentre + Vec3{0, -0.6f, 0.1f}, jaw());
    figure.addPair("ear", "head", headCentre + Vec3{-0.6f, 0.1f, -0.12f}, leftEar());

    std::string above = "head";
    for (int i = 0; i < trunkSegments; ++i) {
        const std::string name = "trunk" + std::to_string(i + 1);
        // The first segment hangs from the face, each later one from the end of the one before.
        // Hanging straight, six bones of 0.23 take the trunk from 1.94 down to 0.56 above the
        // ground, before the tip is added.
        figure.add(name, above, i == 0 ? headCentre + Vec3{0, -0.14f, 0.54f} : Vec3{0, -trunkBone, 0}, trunkSegment(i));
        above = name;
    }
    return figure;
}

}  // namespace

void buildElephant(Object& figure) {
    static const Figure shared = plan();
    shared.build(figure);
}

}  // namespace tocalune
