/*
 * Creates the points in the player's hand where items are held. A constant table pairs each of the
 * player's anchor fields with a pose and a grip, and one loop turns every row into a child of the
 * wrist and stores it in its field. Most poses come from two helpers, for an open palm and for a
 * closed fist, so a row states only what is particular to its item.
 */
#include "content/scenes/zoo/hand_anchors.h"

#include "content/animations/arm_clips.h"
#include "game/player/player_controller.h"

namespace tocalune {
namespace {

using Player = PlayerController;

/// An item's pose from the wrist, which looks the way the camera does.
struct Pose {
    // Kept as a bare pointer here and in HandAnchor, so it has to name a string that lasts as long
    // as the program.
    const char* grip;
    Vec3 position;
    Vec3 angles;
};

/// With its origin `lift` metres above the palm.
constexpr Pose onPalm(float lift, Vec3 angles = {}) {
    // The palm's surface is taken as 0.03 above the wrist, so a lift of 0.08 puts the origin at
    // 0.11. An item whose origin is at its middle needs a lift of about half its height.
    return {arm_clips::cupped, {-0.008f, 0.03f + lift, 0.08f}, angles};
}

/// Through the fist, with its origin `lift` metres above the middle.
constexpr Pose inFist(float lift, Vec3 angles = {}) {
    // The lift slides the item along the wrist's y axis without moving it off the fist's centre
    // line. A lift of 0 holds it right at its origin.
    return {arm_clips::wielded, {-0.04f, lift, 0.085f}, angles};
}

// Every gun row shares this pose, so a change here moves all the guns together.
constexpr Pose asGun{arm_clips::aimed, {-0.038f, -0.005f, 0.085f}, {-2, -11, 0}};
// Shared by the two bats, so that they are held at the same angle.
constexpr Vec3 brandished{14, 0, -6};
constexpr Vec3 facingTheMonkey{0, 205, 0};

struct Anchor {
    // A pointer to a member, not to an object: the table can be constant, and the player is
    // supplied only when the loop runs.
    Ref<Object> Player::*field;
    Pose pose;
};

// Each field should appear once. A second row for it would overwrite the reference and leave the
// first anchor unused under the wrist. Rows that write out a whole pose, such as the cage and the
// glove, need a position or grip that neither helper gives. A new kind of item needs a field in
// the player and a row here; without the row its field is left untouched.
constexpr Anchor anchors[] = {
    {&Player::ThrowitemPositionInHand, onPalm(0.08f, {0, 20, 0})},
    {&Player::itemPositionInHand, onPalm(0.06f, {0, 20, 0})},
    {&Player::glassesPositionInHand, onPalm(0.05f, {0, 190, 0})},
    {&Player::waterBottlePositionInHand, inFist(0.025f)},
    {&Player::cameraPositionInHand, onPalm(0.055f, {0, 225, 0})},
    {&Player::capPositionInHand, onPalm(0.025f, {10, 240, 0})},
    {&Player::applePositionInHand, onPalm(0.05f)},
    {&Player::bananaPositionInHand, inFist(0.04f, {0, 0, 5})},
    {&Player::orangePositionInHand, onPalm(0.055f)},
    {&Player::coconutPositionInHand, onPalm(0.07f, {0, 20, 0})},
    {&Player::gunPositionInHand, asGun},
    {&Player::gunPositionInHand1, asGun},
    {&Player::gunPositionInHand2, asGun},
    {&Player::gunPositionInHand3, asGun},
    {&Player::gunPositionInHand4, asGun},
    {&Player::KeyPositionInHand, inFist(0.075f, {15, 20, 5})},
    {&Player::PooPositionInHand, onPalm(0.065f, {0, 22, 0})},
    {&Player::IsDartPositionInHand, inFist(0.06f, {-6, -10, 0})},
    {&Player::PineApplePositionInHand, onPalm(0.07f)},
    {&Player::IsBoombPositionInHand, onPalm(0.07f, {0, 20, 0})},
    {&Player::IsKnifePositionInHand, inFist(0.005f, {14, 20, 0})},
    {&Player::IsBaseBallBatPositionInHand, inFist(0.01f, brandished)},
    {&Player::IsIsChappoBatPositionInHand, inFist(0.01f, brandished)},
    {&Player::IsLighterBatPositionInHand, inFist(0.02f, {0, 20, 0})},
    {&Player::CoffeaPositionInHand, inFist(0.025f, {0, 20, 0})},
    {&Player::SodaPositionInHand, inFist(0.025f, {0, 20, 0})},
    {&Player::BearBottlePositionInHand, inFist(0.03f, {0, 20, 0})},
    {&Player::GunSpacePositionInHand, asGun},
    {&Player::MoneyGunPositionInHand, asGun},
    {&Player::BabyMonkeyCageHandPosition, {arm_clips::cupped, {0.09f, 0.02f, 0.2f}, {0, 110, 0}}},
    {&Player::IsGlovePositionInHand, {arm_clips::clenched, {-0.035f, 0.075f, 0.095f}, {-38, -22, -10}}},
    {&Player::IsAxePositionInHand, inFist(0, {12, 40, 0})},
    {&Player::IsCastetPositionInHand, {arm_clips::clenched, {0, 0.075f, 0.1f}, {-62, 0, -10}}},
    {&Player::IsCactusPositionInHand, onPalm(0.04f, {0, 22, 0})},
    {&Player::IsShockerPositionInHand, inFist(0, {12, 20, 0})},
    {&Player::IsFaceMaskPositionInHand, onPalm(0.1f, facingTheMonkey)},
    {&Player::IsHalmetPositionInHand, onPalm(0.055f, {0, 235, 0})},
    {&Player::IsPacifierPositionInHand, onPalm(0.06f, {0, 230, 0})},
};

}  // namespace

// Meant to run once per player: another call would add a second set of children and point the
// fields at those instead.
void addHandAnchors(PlayerController& player, Object& wrist) {
    for (const auto& [field, pose] : anchors) {
        // All the anchors have the same name, so they are told apart by the field that refers to
        // them and not by a search.
        Object& anchor = wrist.addChild("HandAnchor", pose.position).setLocalEuler(pose.angles);
        anchor.add<HandAnchor>(pose.grip);
        // Writes through the member pointer, so this one line fills a different field for each
        // row.
        player.*field = anchor;
    }
}

}  // namespace tocalune
