/*
 * Turns a PersonLook into a tree of jointed objects. Colours and girth first become shapes,
 * planBody hangs those on joints, and planPerson adds the headwear and the parts of the face as
 * separate children of the head. addBody then builds the plan under a parent and scales it by
 * stature, undoing that scale at the head. Pieces are made about their own joints, so a shape and
 * the joint it hangs from have to change together.
 */
#include "content/models/person_figure.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {
namespace {

using namespace kit;
using namespace person_size;
using Legwear = PersonLook::Legwear;

constexpr float trunkDepth = 0.86f;     // as a share of its width
constexpr float faceDrawDistance = 24;  // metres
constexpr float bodyDrawDistance = 55;  // metres
constexpr float mouthPitch = 28;        // degrees, to lie on the face

// A slot left null yields an empty shape, so callers can add the result without asking.
Shape worn(PersonLook::Piece piece, const PersonLook& look) {
    return piece ? piece(look) : Shape();
}

Shape pelvis(const PersonLook& look) {
    const Shape seat = lathe({{0, -0.12f}, {0.14f, -0.1f}, {0.195f, 0}, {0.19f, 0.09f}}, look.bottom);
    const Shape skirt = lathe({{0, -0.1f}, {0.3f, -0.25f}, {0.25f, -0.08f}, {0.185f, 0.09f}}, look.bottom);
    // Only width and depth follow the girth; heights stay, so the joints need not move up or down.
    return (look.legwear == Legwear::Skirt ? skirt : seat).scaled(look.girth, 1, look.girth * trunkDepth);
}

Shape torso(const PersonLook& look) {
    constexpr float stripe = 0.1f;
    Shape shirt = lathe(
        {{0, 0}, {0.21f, 0}, {0.22f, 0.1f}, {0.21f, 0.2f}, {0.195f, 0.3f}, {0.165f, 0.4f}, {0.06f, 0.5f}}, look.top);
    if (look.stripes) {
        // Bands are counted from the waist: y = 0.15 gives 1, odd, and takes the stripe; y = 0.25
        // gives 2 and keeps the shirt's colour.
        shirt = shirt.patterned([&](Vec3 p) { return static_cast<int>(p.y / stripe) % 2 ? *look.stripes : look.top; });
    }
    // Gear joins after the scaling, so each piece of it has to allow for the girth itself.
    return shirt.scaled(look.girth, 1, look.girth * trunkDepth) + worn(look.gear, look);
}

Shape head(const PersonLook& look) {
    const Shape nose = ellipsoid({0.042f, 0.038f, 0.045f}, look.skin * Color{1, 0.88f, 0.85f}, 6).at(0, -0.035f, 0.25f);
    const Shape ear = ellipsoid({0.035f, 0.058f, 0.04f}, look.skin, 6).at(0.25f, -0.02f, 0);
    return (sphere(headRadius, look.skin, 14) + nose + ear.paired() + worn(look.features, look)).at(headCentre);
}

Shape eyes() {
    return eye(0.058f).scaled(0.95f, 1.12f, 0.6f).turned(0, 16, 0).at(0.09f, 0, 0).paired();
}

Shape leftBrow(const PersonLook& look) {
    return rod({-0.055f, 0, -0.022f}, {0.05f, 0, 0.018f}, 0.017f, look.hair.darker(0.25f), 4).turned(0, 0, -look.scowl);
}

/// An open smile; upside down it is a wail.
Shape mouth() {
    const std::vector<Vec2> opening{{-0.08f, 0.025f}, {-0.06f, -0.015f}, {-0.025f, -0.035f}, {0.025f, -0.035f},
                                    {0.06f, -0.015f}, {0.08f, 0.025f},   {0, 0.017f}};
    return extrude(opening, 0.03f, Color::hex(0x7A2A26)) + box({0.1f, 0.016f, 0.03f}).at(0, 0.009f, 0.003f);
}

// Hangs from the origin, so that turning the joint swings it from its upper end.
Shape bone(float length, float topRadius, float bottomRadius, Color color) {
    return limb({}, {0, -length, 0}, topRadius, bottomRadius, color, 6);
}

Shape leftForearm(const PersonLook& look) {
    const Color sleeve = look.sleeves == PersonLook::Sleeves::Long ? look.top : look.skin;
    const Shape thumb = sphere(0.028f, look.skin, 4).at(0.01f, -armBone - 0.02f, 0.06f);
    const Shape hand = ellipsoid({0.058f, 0.075f, 0.066f}, look.skin, 6).at(0, -armBone - 0.04f, 0);
    return bone(armBone - 0.03f, 0.052f, 0.048f, sleeve) + hand + thumb;
}

Shape leftShin(const PersonLook& look) {
    const bool covered = look.legwear == Legwear::Trousers;
    const Shape shoe = (dome(1, look.accent, 8) + disc(1, palette::panel, 8).insideOut()).scaled(0.088f, 0.125f, 0.15f);
    // The sole meets the ground when the leg is straight: 0.66 - 0.03 - 0.29 - 0.29 - 0.05 = 0,
    // from hip height through thigh and shin to shoe. Changing one measure alone lifts or sinks
    // the person.
    return bone(legBone - 0.02f, 0.07f, covered ? 0.066f : 0.052f, covered ? look.bottom : look.skin) +
           shoe.at(0, -legBone - 0.05f, 0.045f);
}

Figure planPerson(const PersonLook& look) {
    // The root makes limbs thicken less than the trunk: a girth of 1.45 widens them by 1.2. Only
    // their upper ends use it, as forearms and shins have fixed widths to meet.
    const float limbGirth = std::sqrt(look.girth);
    const Color thighs = look.legwear == Legwear::Skirt ? look.skin : look.bottom;
    Figure figure = planBody({.hips = pelvis(look),
                              .chest = torso(look),
                              .head = head(look),
                              .upperArm = bone(armBone, 0.07f * limbGirth, 0.058f, look.top),
                              .forearm = leftForearm(look),
                              .thigh = bone(legBone, 0.095f * limbGirth, 0.078f, thighs),
                              .shin = leftShin(look)},
                             look.girth);
    figure.add("headwear", "head", headCentre, worn(look.headwear, look));
    figure.add("eyes", "head", headCentre + Vec3{0, 0.035f, 0.228f}, eyes());
    figure.add("mouth", "head", headCentre + Vec3{0, -0.122f, 0.208f}, mouth());
    figure.addPair("brow", "head", headCentre + Vec3{-0.09f, 0.122f, 0.208f}, leftBrow(look));
    return figure;
}

}  // namespace

float heightOf(const PersonLook& look) {
    // Stature counts only up to the neck, as the head keeps its size: at 0.9 this is 1.19 * 0.9 +
    // 0.47 = 1.54. Hats are left out.
    return (hipHeight + waist + neck) * look.stature + headCentre.y + headRadius;
}

Figure planBody(const BodyPieces& pieces, float girth) {
    Figure figure;
    figure.add("hips", "", {0, hipHeight, 0}, pieces.hips);
    figure.add("chest", "hips", {0, waist, 0}, pieces.chest);
    figure.add("head", "chest", {0, neck, 0}, pieces.head);
    // Shoulders move out with the girth to stay at the trunk's sides: x is -0.2 at girth 1 and
    // -0.285 at 1.5.
    figure.addPair("upperArm", "chest", {-0.17f * girth - 0.03f, shoulderHeight, 0}, pieces.upperArm);
    figure.addPair("forearm", "upperArm", {0, -armBone, 0}, pieces.forearm);
    // A joint without a shape; a person's hand is modelled as part of the forearm.
    figure.addPair("hand", "forearm", {0, -armBone, 0});
    figure.addPair("thigh", "hips", {-0.095f * girth, -0.03f, 0}, pieces.thigh);
    figure.addPair("shin", "thigh", {0, -legBone, 0}, pieces.shin);
    return figure;
}

Object& addBody(Object& parent, std::string name, const Figure& plan, float stature) {
    Object& body = parent.addChild(std::move(name)).setLocalScale(stature);
    plan.build(body);
    // Cancels the body's scale for the head and all below it, though the neck's position still
    // scales. The plan needs a joint named head, and the stature must not be 0.
    body.descendant("head")->setLocalScale(1 / stature);
    return body;
}

Object& addPersonFigure(Object& parent, const PersonLook& look) {
    // Planned afresh every time, as copies of one template share a name but not a look: about 0.3 ms.
    Object& person = addBody(parent, "Figure", planPerson(look), look.stature);
    person.descendant("mouth")->setLocalEuler({mouthPitch, 0, 0});
    for (const Ref<MeshRenderer>& part : person.getAllInChildren<MeshRenderer>(Among::All)) {
        // Picks out eyes, brows and mouth by the names planPerson gives them, so a renaming there
        // has to be repeated here.
        const bool ofTheFace = part->object().parent()->name == "head" && part->object().name != "headwear";
        part->drawDistance = ofTheFace ? faceDrawDistance : bodyDrawDistance;
    }
    return person;
}

}  // namespace tocalune
