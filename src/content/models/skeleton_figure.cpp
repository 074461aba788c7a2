/*
 * Makes two figures on the same joints by giving planBody() a shape for each body part. Each limb
 * shape starts at its joint and runs down by the shared bone length, so the skeleton's bones and
 * the silhouette's limbs line up when drawn together. Each figure is built on the first call and
 * kept for the rest of the program; later calls return the same object.
 */
#include "content/models/skeleton_figure.h"

#include "content/models/kit.h"
#include "content/models/person_figure.h"
#include "content/palette.h"

namespace tocalune {
namespace {

using namespace kit;
using namespace person_size;

constexpr Color ivory = Color::hex(0xFFFBEA);

Shape longBone(float length) {
    // Two small balls side by side make one end of a bone, and row() repeats them near the other
    // end, 0.02 above the tip.
    const Shape knuckle = sphere(0.032f, ivory, 4).at(0.02f, -0.03f, 0).paired();
    return rod({}, {0, -length, 0}, 0.024f, ivory, 5) + knuckle.row(2, {0, 0.05f - length, 0});
}

Shape skull() {
    const Shape socket = ellipsoid({0.062f, 0.07f, 0.04f}, palette::ink, 8).turned(0, 22, 0).at(0.085f, 0.02f, 0.175f);
    const Shape noseHole = cone(0.03f, 0.05f, palette::ink, 3).at(0, -0.085f, 0.19f);
    const Shape jaw = roundedBox({0.22f, 0.14f, 0.2f}, 0.04f, ivory).at(0, -0.15f, 0.07f);
    // The row starts at -0.06 and steps by 0.04, so the four gaps are centred on the jaw's front
    // face at z = 0.17.
    const Shape gaps = box({0.01f, 0.07f, 0.01f}, palette::ink).at(-0.06f, -0.16f, 0.17f).row(4, {0.04f, 0, 0});
    return (ellipsoid({0.225f, 0.2f, 0.215f}, ivory).at(0, 0.03f, 0) + socket.paired() + noseHole + jaw + gaps)
        .at(headCentre);
}

Shape ribCage() {
    Shape ribs = rod({0, -0.05f, -0.05f}, {0, neck + 0.05f, -0.03f}, 0.028f, ivory, 5) +
                 rod({-0.2f, shoulderHeight, 0}, {0.2f, shoulderHeight, 0}, 0.022f, ivory, 4);
    // x is a rib's radius and y its height. The rings widen upward and are flattened front to
    // back.
    for (const Vec2& rib : {Vec2{0.12f, 0.14f}, Vec2{0.15f, 0.225f}, Vec2{0.155f, 0.31f}}) {
        ribs += torus(rib.x, 0.022f, ivory, 8, 4).scaled(1, 1, 0.7f).at(0, rib.y, 0.02f);
    }
    return ribs;
}

Shape fingers() {
    const Shape finger = rod({}, {0, -0.11f, 0}, 0.013f, ivory, 3);
    return (finger + finger.turned(0, 0, 32).paired()).at(0, -armBone, 0);
}

// Turned inside out, the surface faces inward, so the near wall does not cover the bones within.
Shape hollow(float length, float radius) {
    return capsule({}, {0, -length, 0}, radius, {}, 6).insideOut();
}

}  // namespace

const Figure& skeletonFigure() {
    static const Figure figure = planBody(
        {.hips = ellipsoid({0.085f, 0.07f, 0.05f}, ivory, 6).turned(0, 0, 25).at(0.07f, 0, 0).paired(),
         .chest = ribCage(),
         .head = skull(),
         .upperArm = longBone(armBone),
         .forearm = longBone(armBone) + fingers(),
         .thigh = longBone(legBone),
         .shin = longBone(legBone) + ellipsoid({0.05f, 0.03f, 0.11f}, ivory, 6).at(0, -legBone - 0.02f, 0.05f)},
        1);
    return figure;
}

const Figure& silhouetteFigure() {
    static const Figure figure = [] {
        // The points reach 0.46 from the head's centre, beyond the 0.31 sphere, and so give the
        // outline its spiky hair.
        const Shape spikes = extrude(starOutline(11, 0.46f, 0.3f), 0.02f).insideOut();
        return planBody({.hips = hollow(0.02f, 0.21f),
                         .chest = hollow(0.22f, 0.25f).at(0, 0.32f, 0),
                         .head = sphere(0.31f).insideOut().at(headCentre) + spikes.at(headCentre),
                         .upperArm = hollow(armBone, 0.1f),
                         .forearm = hollow(armBone + 0.05f, 0.11f),
                         .thigh = hollow(legBone, 0.12f),
                         .shin = hollow(legBone, 0.12f)},
                        1);
    }();
    return figure;
}

}  // namespace tocalune
