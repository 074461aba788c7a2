/*
 * Plans a monkey as a tree of joints, each with a parent, a place measured from that parent and
 * perhaps a shape, then builds it as objects or as a single posed shape. Each shape is drawn about
 * its own joint, so that it swings from there when the joint turns. Both public functions draw on
 * the same plans, which figureOf makes once for each look's name and keeps.
 */
#include "content/models/monkey_figure.h"

#include <map>
#include <string>

#include "content/models/figure.h"
#include "content/models/kit.h"
#include "content/palette.h"
#include "engine/core/object.h"

namespace tocalune {
namespace {

using namespace kit;

// The head's shape is moved here from its joint at the neck, and the eyes, mouth and ears add the
// same offset, so a change keeps the face together.
constexpr Vec3 headCentre{0, 0.18f, 0.01f};  // from the neck
constexpr Vec3 bodyCentre{0, 0.07f, 0};      // from the waist
// Elbows and knees sit halfway: an arm of 0.38 has two bones of 0.19.
constexpr float armBone = monkey_size::armLength / 2;
constexpr float legBone = monkey_size::legLength / 2;
constexpr Vec3 tailBend{0, 0.04f, -0.22f};

Shape body(const MonkeyLook& look) {
    const Shape trunk =
        lathe({{0, -0.22f}, {0.12f, -0.19f}, {0.175f, -0.08f}, {0.16f, 0.05f}, {0.11f, 0.16f}, {0, 0.21f}}, look.fur);
    const Shape belly = ellipsoid({0.115f, 0.135f, 0.07f}, look.skin).turned(-5, 0, 0).at(0, -0.04f, 0.1f);
    // Clothes are drawn around the body's middle, so they join before the whole is moved up from
    // the waist.
    return (trunk.scaled(1, 1, 0.88f) + belly + look.clothes()).at(bodyCentre);
}

Shape head(const MonkeyLook& look) {
    const Shape skull = ellipsoid({0.235f, 0.215f, 0.205f}, look.fur, 14);
    const Shape eyePatch = ellipsoid({0.105f, 0.12f, 0.085f}, look.skin).turned(0, 18, 0).at(0.066f, 0.025f, 0.125f);
    const Shape muzzle = ellipsoid({0.155f, 0.098f, 0.115f}, look.skin, 12).at(0, -0.08f, 0.125f);
    const Shape nostril = ellipsoid({0.011f, 0.009f, 0.008f}, palette::ink, 4).at(0.018f, -0.038f, 0.227f);
    // Only the parts to one side are paired; skull, muzzle and headwear lie across the middle and
    // are added once.
    return (skull + (eyePatch + nostril).paired() + muzzle + look.headwear()).at(headCentre);
}

Shape eyes() {
    return eye(0.052f).scaled(0.95f, 1.15f, 0.55f).turned(0, 12, 0).at(0.074f, 0, 0).paired();
}

/// A smile, bent to lie on the muzzle.
Shape mouth() {
    const Shape opening = ellipsoid({0.078f, 0.02f, 0.012f}, Color::hex(0x7A2A26));
    const Shape tongue = ellipsoid({0.034f, 0.01f, 0.008f}, palette::pink, 6).at(0, -0.008f, 0.007f);
    // The bend grows with the square of the distance from the middle: at a corner, x = 0.078, it
    // is about 0.024 up and 0.013 back, while the centre stays put.
    return (opening + tongue).warped([](Vec3 p) { return p + Vec3{0, 4, -2.2f} * (p.x * p.x); });
}

Shape leftEar(const MonkeyLook& look) {
    const Shape rim = ellipsoid({0.082f, 0.088f, 0.03f}, look.fur, 8);
    const Shape hollow = dome(0.058f, look.skin, 8).scaled(1, 0.35f, 1.05f).turned(90, 0, 0).at(0, 0, 0.017f);
    // Shifted outward so that the joint lies near the ear's inner edge, where it meets the head.
    return (rim + hollow).at(-0.06f, 0, 0).turned(0, 12, 0);
}

Shape bone(float length, float topRadius, float bottomRadius, Color fur) {
    // Hangs down from its joint, so the next joint belongs at {0, -length, 0}.
    return limb({}, {0, -length, 0}, topRadius, bottomRadius, fur, 6);
}

Shape leftHand(const MonkeyLook& look) {
    const Shape thumb = ellipsoid({0.02f, 0.02f, 0.036f}, look.skin, 5).turned(30, 0, 0).at(0.008f, -0.04f, 0.05f);
    return ellipsoid({0.04f, 0.066f, 0.054f}, look.skin, 8).at(0, -0.05f, 0) + thumb;
}

Shape leftFoot(const MonkeyLook& look) {
    const Shape bigToe = ellipsoid({0.022f, 0.022f, 0.04f}, look.skin, 5).turned(0, 35, 0).at(0.052f, -0.025f, 0.07f);
    return (ellipsoid({0.058f, 0.038f, 0.105f}, look.skin, 8).at(0, -0.014f, 0.04f) + bigToe).turned(0, -10, 0);
}

Shape tailRoot(const MonkeyLook& look) {
    // Ends at tailBend with radius 0.026, exactly where and how thick tailCurl begins, so the two
    // meet when the tail is at rest.
    return tube({{}, {0, -0.03f, -0.12f}, tailBend}, {0.03f, 0.026f}, look.fur, 5, 2);
}

Shape tailCurl(const MonkeyLook& look) {
    const std::vector<Vec3> curl{
        {}, {0, 0.13f, -0.05f}, {0, 0.26f, -0.05f}, {0, 0.33f, -0.13f}, {0, 0.27f, -0.21f}, {0, 0.21f, -0.16f}};
    return tube(curl, {0.026f, 0.022f}, look.fur, 5, 2);
}

Figure planFigure(const MonkeyLook& look) {
    Figure figure;
    figure.add("hips", "", {0, monkey_size::hipHeight, 0});
    figure.add("chest", "hips", {0, 0.07f, 0}, body(look));
    figure.add("head", "chest", {0, 0.26f, 0}, head(look));
    figure.add("eyes", "head", headCentre + Vec3{0, 0.045f, 0.195f}, eyes());
    figure.add("mouth", "head", headCentre + Vec3{0, -0.105f, 0.23f}, mouth());
    figure.add("tail1", "hips", {0, 0, -0.1f}, tailRoot(look));
    figure.add("tail2", "tail1", tailBend, tailCurl(look));
    figure.addPair("ear", "head", headCentre + Vec3{-0.21f, 0.01f, -0.01f}, leftEar(look));
    figure.addPair("upperArm", "chest", {-0.15f, 0.19f, 0}, bone(armBone, 0.05f, 0.04f, look.fur));
    figure.addPair("forearm", "upperArm", {0, -armBone, 0}, bone(armBone, 0.04f, 0.044f, look.fur));
    figure.addPair("hand", "forearm", {0, -armBone, 0}, leftHand(look));
    // The ankle comes out at 0.42 - 0.02 - 0.35 = 0.05 above the ground, which is what the foot
    // has to fill. Changing the leg's length means changing hipHeight as well.
    figure.addPair("thigh", "hips", {-0.09f, -0.02f, 0}, bone(legBone, 0.068f, 0.05f, look.fur));
    // Only the drawn bone is 0.02 shorter; the foot's joint stays a full legBone below the knee.
    figure.addPair("shin", "thigh", {0, -legBone, 0}, bone(legBone - 0.02f, 0.05f, 0.044f, look.fur));
    figure.addPair("foot", "shin", {0, -legBone, 0}, leftFoot(look));
    return figure;
}

const Figure& figureOf(const MonkeyLook& look) {
    static std::map<std::string, Figure> planned;
    // A new name gets an empty figure here, which the next line fills. Looks with the same name
    // would share the first one's plan. References stay valid as the map grows.
    Figure& figure = planned[look.name];
    if (figure.empty()) figure = planFigure(look);
    return figure;
}

}  // namespace

Object& addMonkeyFigure(Object& parent, const MonkeyLook& look) {
    Object& figure = parent.addChild(look.name);
    figureOf(look).build(figure);
    return figure;
}

Shape posedMonkey(const MonkeyLook& look, const AnimationClip& pose) {
    return figureOf(look).posed(pose);
}

}  // namespace tocalune
