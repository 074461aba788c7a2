/*
 * Gives people their everyday movements: strolling, sightseeing, fleeing, teasing and showing
 * temper. Each clip starts from shared arm, leg or face poses and adds its own parts, and parts
 * for one joint add up. What comes before mirror() is given to both sides, and what follows it
 * stays on the side it names. Key times are fractions of the clip's length, so changing a length
 * stretches the whole movement.
 */
#include "content/animations/person_clips.h"

#include "content/animations/person_poses.h"

namespace tocalune::person_clips {

using namespace person_poses;

// The lids close over 0.025 of the loop, about 0.08 s, and open again a little more slowly.
AnimationClip blink() {
    const Vec3 open{1};
    return AnimationClip::loop(3.3f).scale("eyes", {{0, open}, {0.6f, open}, {0.625f, {1, 0.1f, 1}}, {0.66f, open}});
}

/// Points something out, looks around, then hops for joy.
AnimationClip sightsee() {
    // The keys of the different joints are timed against each other. The right arm points until
    // 0.3 while the head looks to that side, and the three hops peak at 0.69, 0.75 and 0.81,
    // inside the span from 0.67 to 0.83 in which both arms are up.
    const Vec3 pointing{-100, 10, 0};
    const Vec3 cheering{-20, 0, -112};
    const Vec3 hop{0, 0.16f, 0};
    const Vec3 smile{1};
    return AnimationClip::loop(7)
        .with(easyArms())
        .turn("upperArmL", {{0.62f, {}}, {0.67f, cheering}, {0.83f, cheering}, {0.88f, {}}})
        .swing("forearmL", {6, 0, 6}, 7)
        .mirror()
        .turn("upperArmR", {{0.05f, {}},
                            {0.11f, pointing},
                            {0.15f, pointing * 0.85f},
                            {0.19f, pointing},
                            {0.3f, pointing},
                            {0.36f, {}}})
        .turn("head", {{0.2f, {}},
                       {0.25f, {0, -40, 6}},
                       {0.33f, {0, -40, 6}},
                       {0.42f, {4, 25, -8}},
                       {0.55f, {4, 10, -10}},
                       {0.68f, {-12, 0, 0}},
                       {0.88f, {}}})
        .move("hips", {{0.66f, {}}, {0.69f, hop}, {0.72f, {}}, {0.75f, hop}, {0.78f, {}}, {0.81f, hop}, {0.84f, {}}})
        .scale("mouth", {{0.6f, smile}, {0.66f, {1.2f, 1.6f, 1}}, {0.84f, {1.2f, 1.6f, 1}}, {0.9f, smile}})
        .swing("chest", {2, 4, 3}, 3);
}

// The hips are highest, at 0.005, as the legs pass each other, and lowest, at -0.055, when the
// legs are furthest apart, which happens twice a loop. The thigh swings from 28 behind to 40 in
// front, and the knee bends to 62 on the way forward so that the foot clears the ground.
AnimationClip walk() {
    return AnimationClip::loop(0.7f)
        .with(easyArms())
        .turn("thighL", {-6, 0, 0})
        .swing("thighL", {34, 0, 0})
        .turn("shinL", {{0, {8, 0, 0}}, {0.22f, {16, 0, 0}}, {0.45f, {62, 0, 0}}, {0.75f, {4, 0, 0}}})
        .swing("upperArmL", {-38, 0, 0})
        .swing("forearmL", {-16, 0, 0}, 1, 0.9f)
        .mirror(0.5f)
        .move("hips", {0, -0.025f, 0})
        .bob("hips", {0, 0.03f, 0}, 2, 0.25f)
        .swing("hips", {0, -6, 3})
        .swing("chest", {0, 12, -2})
        .swing("head", {0, -5, 3});
}

AnimationClip flee() {
    return AnimationClip::loop(0.42f)
        .with(wail())
        .with(flailingArms(1))
        .with(sprintingLegs(1))
        .turn("chest", {-12, 0, 0})
        .swing("head", {0, 12, 4});
}

/// The food leaves the hand half-way through.
AnimationClip throwFood() {
    // At 0.5 the forearm has just snapped from -55 to 10 and the upper arm is passing -125 on its
    // way down, so that is the pose in which the food should leave the hand. Moving these keys
    // also means moving the moment of release.
    return AnimationClip::once(1)
        .with(grin())
        .with(easyArms())
        .turn("upperArmR", {{0, {}}, {0.35f, {-200, 0, 25}}, {0.5f, {-125, 0, 5}}, {0.65f, {-50, 0, 0}}, {1, {}}})
        .turn("forearmR", {{0, {}}, {0.35f, {-55, 0, 0}}, {0.5f, {10, 0, 0}}, {1, {}}})
        .turn("upperArmL", {{0, {}}, {0.35f, {-75, 0, 0}}, {0.6f, {35, 0, 0}}, {1, {}}})
        .turn("chest", {{0, {}}, {0.35f, {-16, 30, 0}}, {0.58f, {22, -22, 0}}, {1, {}}})
        .turn("thighL", {{0, {}}, {0.35f, {-55, 0, 0}}, {0.55f, {}}})
        .turn("shinL", {{0, {}}, {0.35f, {70, 0, 0}}, {0.55f, {}}});
}

/// Thumbs in the ears, hopping from foot to foot.
AnimationClip tease() {
    // The arms are mirrored in step and the legs half a loop apart, which takes two mirror calls.
    // The hips are at 0 when the feet change over and at 0.08 when a knee is highest, at 0.25 and
    // 0.75, and they shift sideways once per loop to go with the lifted leg.
    return AnimationClip::loop(0.8f)
        .with(grin())
        .turn("upperArmL", {-10, 0, -105})
        .turn("forearmL", {0, 0, -75})
        .swing("forearmL", {28, 0, 8}, 4)
        .mirror()
        .turn("thighL", {{0, {}}, {0.25f, {-55, 0, -38}}, {0.5f, {}}})
        .turn("shinL", {{0, {}}, {0.25f, {80, 0, 0}}, {0.5f, {}}})
        .mirror(0.5f)
        .move("hips", {0, 0.04f, 0})
        .bob("hips", {0, 0.04f, 0}, 2, 0.75f)
        .bob("hips", {0.08f, 0, 0})
        .turn("chest", {20, 0, 0})
        .swing("chest", {0, 0, -12})
        .turn("head", {-8, 0, 0})
        .swing("head", {0, 0, -14}, 1, 0.9f)
        .pulse("mouth", {0, 0.6f, 0}, 4);
}

// The headwear peaks at 0.5, just after the hips at 0.45, and its 0.25 comes on top of the jump,
// so the hat leaves the head and drops back onto it by the end.
AnimationClip startle() {
    return AnimationClip::once(0.45f)
        .with(wail())
        .with(flailingArms(2))
        .turn("thighL", {{0, {}}, {0.4f, {-60, 0, -35}}, {1, {}}})
        .turn("shinL", {{0, {}}, {0.4f, {70, 0, 0}}, {1, {}}})
        .mirror()
        .move("hips", {{0, {}}, {0.45f, {0, 0.45f, 0}}, {1, {}}})
        .move("headwear", {{0, {}}, {0.5f, {0, 0.25f, 0}}, {1, {}}});
}

/// Arms folded, nose in the air, one foot tapping.
AnimationClip sulk() {
    // The extra turn of the right forearm follows mirror(), so it reaches -39 against -25 on the
    // left and the folded arms don't pass through each other.
    return AnimationClip::loop(2.4f)
        .with(frown())
        .turn("upperArmL", {-52, 0, -12})
        .turn("forearmL", {-25, 0, 98})
        .mirror()
        .turn("forearmR", {-14, 0, 0})
        .turn("thighR", {-20, 15, 6})
        .swing("shinR", {12, 0, 0}, 6)
        .turn("chest", {-6, 0, 0})
        .turn("head", {-8, 0, 0})
        .swing("head", {0, 24, 0});
}

/// Shakes a fist and stamps.
AnimationClip fume() {
    // Thigh and shin swing with opposite signs to make the stamp. At one end the thigh is at -60
    // and the knee at 70, and at the other both are at 0 with the foot down. Six stamps in 2.4 s
    // make one every 0.4 s, with two shakes of the fist to each.
    return AnimationClip::loop(2.4f)
        .with(frown())
        .scale("mouth", {1.2f, 2.4f, 1.2f})
        .pulse("mouth", {0, 0.4f, 0}, 10)
        .turn("upperArmL", {15, 0, -50})
        .turn("forearmL", {0, 0, 95})
        .turn("upperArmR", {-85, 0, 50})
        .turn("forearmR", {-60, 0, 0})
        .swing("forearmR", {30, 0, 0}, 12)
        .turn("thighR", {-30, 15, 6})
        .swing("thighR", {30, 0, 0}, 6)
        .turn("shinR", {35, 0, 0})
        .swing("shinR", {-35, 0, 0}, 6)
        .bob("hips", {0, 0.02f, 0}, 6)
        .turn("chest", {12, 0, 0})
        .turn("head", {-10, 0, 0})
        .swing("head", {0, 9, 0}, 6);
}

}  // namespace tocalune::person_clips
