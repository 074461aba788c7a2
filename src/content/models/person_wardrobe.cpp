/*
 * Models the hair, hats, face pieces and gear that a PersonLook points to. The functions share one
 * signature so that they fit PersonLook::Piece, and build their shape in the place where it is
 * worn: headwear and features about the head's centre, gear about the waist. Gear is not stretched
 * with the torso, so it reads the girth, mostly through chestDepth. Hats add a fringe of hair
 * beneath them, and many pieces are built on the +x side and mirrored with paired().
 */
#include "content/models/person_wardrobe.h"

#include "content/models/kit.h"
#include "content/palette.h"

namespace tocalune::wardrobe {
namespace {

using namespace kit;

// Just over the head's radius of 0.25, so that hair lies outside the skin.
constexpr float hairRadius = 0.272f;

/// Hair that leaves the forehead free and reaches the nape.
Shape crop(Color hair) {
    // The bowl is level at first; tipping it back lifts its front rim by about 0.272 * sin 42 =
    // 0.18 and drops the back as far.
    return lathe({{0.22f, -0.03f}, {hairRadius, 0}, {0.245f, 0.125f}, {0.15f, 0.23f}, {0, 0.275f}}, hair, 12)
        .turned(-42, 0, 0);
}

/// Sets a hat that stands on the origin onto the head, pushed back a little.
Shape onHead(const Shape& hat) {
    // Raised first and turned second, so the hat swings about the head's centre rather than its
    // own base.
    return hat.at(0, 0.15f, 0).turned(-16, 0, 0);
}

// The profile runs out to the edge and back, giving the brim an underside and a top. A negative
// droop curls the edge upwards.
Shape brim(float radius, float droop, Color color) {
    return lathe({{0.18f, -0.01f}, {radius, -droop}, {0.18f, 0.03f}}, color, 14);
}

// Callers pass a radius 0.01 larger than their crown's, so that the band lies outside it.
Shape hatBand(float radius, Color color) {
    return lathe({{radius, 0.02f}, {radius - 0.008f, 0.075f}}, color, 12);
}

float chestDepth(const PersonLook& look) {
    return 0.17f * look.girth;
}

}  // namespace

Shape cropped(const PersonLook& look) {
    return crop(look.hair);
}

Shape bun(const PersonLook& look) {
    return crop(look.hair) + sphere(0.115f, look.hair, 8).at(0, 0.29f, -0.11f) +
           sphere(0.085f, look.hair, 6).at(0.2f, 0.11f, 0.03f).paired();
}

Shape fringeOfHair(const PersonLook& look) {
    // The arc spans 200 degrees; turned flat it runs round the back of the head from ear to ear,
    // leaving the crown bare for a hat.
    return tube(arc(0.225f, 170, 370), {0.05f, 0.075f, 0.05f}, look.hair, 6, 2).turned(90, 0, 0).at(0, 0.06f, 0);
}

Shape pigtails(const PersonLook& look) {
    const Shape tail = limb({0.29f, 0.12f, -0.04f}, {0.39f, -0.06f, -0.05f}, 0.055f, 0.085f, look.hair, 6);
    const Shape bobble = sphere(0.055f, look.accent, 6).at(0.255f, 0.15f, -0.02f);
    return crop(look.hair) + (tail + bobble).paired();
}

Shape quiff(const PersonLook& look) {
    return crop(look.hair) + limb({0, 0.2f, 0}, {0.03f, 0.27f, 0.17f}, 0.12f, 0.075f, look.hair);
}

Shape afro(const PersonLook& look) {
    const Shape puff = sphere(0.15f, look.hair, 6).at(0.22f, 0.07f, 0);
    // The puffs ring the upright axis first, and then the whole leans back to free the face.
    return (ellipsoid({0.3f, 0.2f, 0.3f}, look.hair).at(0, 0.13f, 0) + puff.ring(7)).at(0, 0.1f, 0).turned(-38, 0, 0);
}

Shape mohawk(const PersonLook& look) {
    Shape crest;
    // From the brow to the nape in steps of 26 degrees. The cones are set 0.22 from the head's
    // centre, within its radius of 0.25, so no gap shows at the scalp.
    for (const float pitch : {28.0f, 2.0f, -24.0f, -50.0f, -76.0f}) {
        crest += cone(0.075f, 0.27f, look.hair, 6).at(0, 0.22f, 0).turned(pitch, 0, 0);
    }
    return crest;
}

Shape horns(const PersonLook& look) {
    // The first point lies 0.23 from the head's centre, so the root is sunk into the head.
    const Shape horn = tube({{0.14f, 0.18f, 0.04f}, {0.24f, 0.29f, 0.05f}, {0.21f, 0.43f, 0.05f}}, {0.065f, 0.006f},
                            look.accent, 6, 2);
    return crop(look.hair) + horn.paired();
}

Shape wildHair(const PersonLook& look) {
    Shape tufts;
    // Three directions on one side, doubled to six tufts by the mirroring.
    for (const Vec3& direction : {Vec3{1, 0.25f, 0}, Vec3{0.8f, 0.8f, -0.1f}, Vec3{0.6f, 0.3f, -0.7f}}) {
        tufts += cone(0.1f, 0.24f, look.hair, 6).at(0, 0.2f, 0).pointed(direction);
    }
    return fringeOfHair(look) + tufts.paired();
}

Shape curlers(const PersonLook& look) {
    Shape rolls;
    for (const float pitch : {30.0f, -5.0f, -40.0f, -75.0f}) {
        // Each roll starts 0.025 from the middle, which leaves a parting between it and its mirror
        // image.
        rolls += rod({0.025f, 0.295f, 0}, {0.16f, 0.255f, 0}, 0.05f, look.accent).turned(pitch, 0, 0);
    }
    return crop(look.hair) + rolls.paired();
}

Shape sweatband(const PersonLook& look) {
    // Leans back by the same angle as the hats do.
    const Shape band = lathe({{0.255f, 0.1f}, {0.225f, 0.175f}}, look.accent, 12).scaled(1.04f).turned(-16, 0, 0);
    const Shape ponytail =
        tube({{0, 0.2f, -0.18f}, {0, 0.24f, -0.33f}, {0, 0, -0.41f}}, {0.05f, 0.08f, 0.02f}, look.hair);
    return crop(look.hair) + band + ponytail;
}

Shape beanie(const PersonLook& look) {
    const Shape cuff =
        lathe({{0.2f, -0.03f}, {0.25f, -0.03f}, {0.245f, 0.05f}, {0.2f, 0.06f}}, look.accent.darker(0.2f));
    return fringeOfHair(look) + onHead(dome(0.225f, look.accent) + cuff + sphere(0.07f, {}, 6).at(0, 0.26f, 0));
}

Shape sunHat(const PersonLook& look) {
    const Color straw = Color::hex(0xF7DE8E);
    const Shape locks = limb({0.18f, 0.05f, -0.09f}, {0.2f, -0.17f, -0.1f}, 0.1f, 0.085f, look.hair, 6).paired();
    return fringeOfHair(look) + locks +
           onHead(brim(0.46f, 0.05f, straw) + dome(0.215f, straw, 12) + hatBand(0.225f, look.accent));
}

Shape safariHat(const PersonLook& look) {
    const Color canvas = Color::hex(0xE3CE9A);
    return fringeOfHair(look) +
           onHead(brim(0.34f, 0.05f, canvas) + dome(0.225f, canvas, 12) + hatBand(0.235f, look.accent));
}

Shape bowler(const PersonLook& look) {
    const Color felt = look.top.darker(0.35f);
    // Stretched in height only, so the hat band still fits its radius.
    const Shape crown = dome(0.205f, felt, 12).scaled(1, 1.25f, 1);
    return fringeOfHair(look) + onHead(brim(0.3f, -0.03f, felt) + crown + hatBand(0.215f, look.accent));
}

Shape chefsHat(const PersonLook& look) {
    const Shape puff = sphere(0.14f, {}, 6).at(0.13f, 0.26f, 0);
    return fringeOfHair(look) + onHead(frustum(0.21f, 0.19f, 0.22f) + puff.ring(5));
}

Shape moustache(const PersonLook& look) {
    // Half a moustache, starting at x = 0 so that it joins its mirror image under the nose.
    return tube({{0, -0.07f, 0.245f}, {0.08f, -0.085f, 0.235f}, {0.165f, -0.04f, 0.205f}}, {0.028f, 0.036f, 0.008f},
                look.hair, 5, 2)
        .paired();
}

Shape beard(const PersonLook& look) {
    // The arc is the lower part of a circle, 140 degrees of it; the tilt brings the chin forward.
    return tube(arc(0.205f, 200, 340), {0.03f, 0.075f, 0.03f}, look.hair, 6, 2).turned(-32, 0, 0).at(0, 0, 0.045f);
}

Shape spectacles(const PersonLook& look) {
    const Color frame = look.accent.darker(0.3f);
    // The ring lies flat until the 90 degrees stand it up; the 14 then turn it outwards to follow
    // the face.
    const Shape rim = torus(0.08f, 0.012f, frame, 10, 3).turned(90, 14, 0).at(0.092f, 0.035f, 0.245f);
    return (rim + rod({0.17f, 0.04f, 0.225f}, {0.255f, 0.04f, 0}, 0.01f, frame, 3)).paired();
}

// The look is unused, but the parameter has to stay for the function to fit PersonLook::Piece.
Shape banditMask(const PersonLook& /*look*/) {
    const Color cloth = Color::hex(0x241F2B);
    const Shape knot = cone(0.045f, 0.16f, cloth, 5).pointed({0.6f, -0.4f, -1}).at(0, 0.03f, -0.24f);
    return lathe({{0.254f, -0.035f}, {0.258f, 0.03f}, {0.238f, 0.105f}}, cloth, 14) + knot.paired();
}

Shape rosyCheeks(const PersonLook& look) {
    // Multiplying the skin's colour lowers its green and blue, so the blush suits every skin tone.
    const Color blush = look.skin * Color{1, 0.68f, 0.7f};
    // Flattened and raised to the head's surface first; pointing it then carries it round to the
    // cheek.
    return dome(0.05f, blush, 8).scaled(1, 0.3f, 1).at(0, 0.24f, 0).pointed({0.62f, -0.26f, 0.74f}).paired();
}

Shape necklace(const PersonLook& look) {
    const Shape bead = sphere(0.038f, look.accent, 4).at(0.15f * look.girth, 0, 0);
    // The tilt makes the ring hang lower in front: about 0.06 at a girth of 1.
    return bead.ring(12).turned(24, 0, 0).at(0, 0.41f, 0.02f);
}

Shape bowTie(const PersonLook& look) {
    const Shape wing = cone(0.05f, 0.1f, look.accent, 5).turned(0, 0, 90).at(0.09f, 0.39f, chestDepth(look) * 0.85f);
    // Two buttons, the upper one 0.008 further back because the chest narrows upwards.
    return wing.paired() +
           sphere(0.02f, look.accent, 4).at(0, 0.12f, chestDepth(look) + 0.015f).row(2, {0, 0.12f, -0.008f});
}

Shape backpack(const PersonLook& look) {
    // At a girth of 1 the centre is at z = -0.24 and the pack's near side at -0.14, a little
    // inside the back, so that it doesn't float.
    const Vec3 centre{0, 0.24f, -chestDepth(look) - 0.07f};
    return roundedBox({0.3f, 0.34f, 0.2f}, 0.06f, look.accent).at(centre) +
           roundedBox({0.2f, 0.14f, 0.08f}, 0.03f, look.accent.lighter(0.4f)).at(centre + Vec3{0, -0.06f, -0.1f});
}

Shape balloon(const PersonLook& look) {
    const Vec3 knot{0.42f, 1.35f, -0.35f};
    // The string ends at the knot, and the balloon's centre is 0.27 above it with a half height of
    // 0.29, so the two overlap.
    return backpack(look) + rod({0.08f, 0.4f, -0.25f}, knot, 0.007f, {}, 3) +
           ellipsoid({0.24f, 0.29f, 0.24f}, palette::coral).at(knot + Vec3{0, 0.27f, 0});
}

Shape baseballBat(const PersonLook& look) {
    // Keeps the bat clear behind the back at any girth; its upper end leans 0.08 further away.
    const float behind = -chestDepth(look) - 0.05f;
    return limb({-0.22f, -0.05f, behind}, {0.4f, 0.75f, behind - 0.08f}, 0.022f, 0.06f, palette::wood.lighter(0.3f),
                6) +
           badge(look);
}

Shape badge(const PersonLook& look) {
    return extrude(starOutline(5, 0.1f, 0.048f), 0.04f, look.accent).turned(-8, 0, 0).at(0, 0.24f, chestDepth(look));
}

Shape pointedTail(const PersonLook& look) {
    // Shared by the tube's end and the cone, so that the point stays on the tail when it is moved.
    const Vec3 tip{0.22f, 0.22f, -0.45f};
    return tube({{0, -0.06f, -0.12f}, {0.08f, -0.08f, -0.38f}, tip}, {0.025f}, look.accent, 5) +
           cone(0.07f, 0.15f, look.accent, 5).at(tip);
}

}  // namespace tocalune::wardrobe
