/*
 * Makes the clips for accidents and their aftermath, for people and for a skeleton. Those for
 * people start from wholeBody(), which claims the joints with zero offsets, and then add the real
 * movement on top. The skeleton's two clips do without it, since they have no layer below to hide.
 * Several clips are made to follow one another: standUp() begins in the pose where fallOnBottom()
 * ends, and collapse() begins close to the spread pose of jolt().
 */
#include "content/animations/person_clips.h"
#include "content/animations/person_poses.h"
#include "content/models/person_figure.h"

namespace tocalune::person_clips {
namespace {

using namespace person_poses;

// Offsets from the standing height, so the hips lie at 0.19 and sit at 0.13 above the ground. Both
// are negative, which is why multiplying them by less than 1 raises the body, as the bounces below
// do.
constexpr Vec3 lyingHips{0, 0.19f - person_size::hipHeight, 0};
constexpr Vec3 sittingHips{0, 0.13f - person_size::hipHeight, 0};
constexpr Vec3 fullSize{1};
// Slightly above zero, because a scale of zero gives a transform that can't be inverted.
constexpr Vec3 vanished{0.01f};

/// Takes hold of every joint of a person.
AnimationClip wholeBody(AnimationClip clip) {
    for (const char* joint :
         {"hips", "chest", "head", "eyes", "mouth", "browL", "upperArmL", "forearmL", "thighL", "shinL"}) {
        // A zero turn doesn't change the pose, but it gives the joint a value in this clip, so the
        // layer below no longer shows through there. A new joint of the figure that moves in
        // everyday clips belongs in this list too.
        clip.turn(joint, Vec3{});
    }
    return clip.move("headwear", Vec3{}).mirror();
}

AnimationClip sitting() {
    return AnimationClip::still().move("hips", sittingHips).turn("thighL", {-88, -22, 0}).mirror();
}

}  // namespace

/// Points to the sky with each arm in turn, and ends the bar with a spin.
AnimationClip dance() {
    // The left arm points up at 0.125 and 0.375, and the mirrored right arm at 0.625 and 0.875,
    // while the other arm stays bent at the side. The spin ends on 360 degrees, which looks the
    // same as 0, so the loop starts over without a jump.
    const Vec3 up{-20, 0, -135};
    const Vec3 down{-45, 0, 15};
    return wholeBody(AnimationClip::loop(3.2f))
        .with(grin())
        .turn("upperArmL",
              {{0, down}, {0.125f, up}, {0.25f, down}, {0.375f, up}, {0.5f, {0, 0, -45}}, {0.875f, {0, 0, -45}}})
        .turn("forearmL", {{0, {}}, {0.4f, {}}, {0.5f, {0, 0, 95}}, {0.875f, {0, 0, 95}}})
        .mirror(0.5f)
        .turn("thighL", {-28, -20, -8})
        .swing("thighL", {-22, 0, 0}, 8)
        .turn("shinL", {50, 0, 0})
        .swing("shinL", {40, 0, 0}, 8)
        .mirror()
        .move("hips", {0, -0.06f, 0})
        .bob("hips", {0, -0.08f, 0}, 8)
        .bob("hips", {0.11f, 0, 0}, 4)
        .turn("hips", {{0, {}}, {0.8f, {}}, {1, {0, 360, 0}}})
        .swing("hips", {0, 0, 10}, 4)
        .swing("chest", {0, 14, 8}, 4)
        .swing("head", {12, 0, 0}, 8)
        .swing("head", {0, 0, -16}, 4);
}

/// Leaps, then runs in small circles.
AnimationClip burn() {
    // The steady offset and the two bobs trace a circle. The sideways bob runs a quarter cycle
    // ahead, so at the start it is at -0.4 and cancels the offset, and the run begins and ends
    // where the person stood. Laps must be a whole number for that, and the body turns 360 degrees
    // per lap, 1080 in all, to keep facing along the path.
    constexpr float laps = 3;
    constexpr float radius = 0.4f;
    return wholeBody(AnimationClip::loop(3))
        .with(wail())
        .with(flailingArms(13))
        .with(sprintingLegs(9))
        .move("hips", {{0, {}}, {0.07f, {0, 0.7f, 0}}, {0.16f, {}}})
        .turn("hips", {{0, {}}, {1, {0, 360 * laps, 0}}})
        .move("hips", {radius, 0, 0})
        .bob("hips", {-radius, 0, 0}, laps, 0.25f)
        .bob("hips", {0, 0, radius}, laps)
        .turn("chest", {-14, 0, -8})
        .swing("head", {0, 25, 0}, 9);
}

/// Stands blinking, coughs, and goes over like a plank.
AnimationClip keelOver() {
    // The hips move back and down while they turn, so the body tips over its heels instead of
    // spinning about its middle. It hits the ground at 0.56, rebounds to -80 and settles, then
    // shrinks away between 2.7 s and 2.97 s.
    const Vec3 shut{1, 0.1f, 1};
    const Vec3 wide{1.15f, 1.3f, 1.2f};
    return wholeBody(AnimationClip::once(3))
        .turn("upperArmL", {0, 0, -24})
        .mirror()
        .scale("eyes", {{0.08f, wide}, {0.11f, shut}, {0.14f, wide}, {0.17f, shut}, {0.2f, wide}})
        .scale("mouth", {0.5f, 1, 1})
        .turn("head", {{0.24f, {}}, {0.27f, {22, 0, 0}}, {0.33f, {}}, {0.6f, {14, 0, 0}}})
        .turn("hips",
              {{0.36f, {}}, {0.48f, {-22, 0, 0}}, {0.56f, {-90, 0, 0}}, {0.6f, {-80, 0, 0}}, {0.65f, {-90, 0, 0}}})
        .move("hips", {{0.36f, {}}, {0.48f, {0, -0.04f, -0.24f}}, {0.56f, lyingHips + Vec3{0, 0, -0.6f}}})
        .scale("hips", {{0.9f, fullSize}, {0.99f, vanished}});
}

/// Flies off the feet and lands spread-eagled.
AnimationClip knockOut() {
    // The hips reach the ground at 0.5, bounce to three quarters of the lying offset at 0.62 and
    // settle at 0.75. The legs kick up at 0.68, a little after the body, as if thrown by the
    // landing.
    return wholeBody(AnimationClip::once(1.1f))
        .turn("upperArmL", {{0, {}}, {0.25f, {-100, 0, -50}}, {0.6f, {10, 0, -100}}})
        .turn("forearmL", {0, 0, -25})
        .turn("thighL",
              {{0, {}}, {0.3f, {-50, 0, -10}}, {0.5f, {-15, 0, -15}}, {0.68f, {-70, 0, -20}}, {1, {6, 0, -24}}})
        .turn("browL", {0, 0, 22})
        .mirror()
        .move("hips",
              {{0, {}}, {0.22f, {0, 0.4f, -0.15f}}, {0.5f, lyingHips}, {0.62f, lyingHips * 0.75f}, {0.75f, lyingHips}})
        .turn("hips", {{0, {}}, {0.4f, {-100, 0, 0}}, {0.75f, {-90, 0, 0}}})
        .turn("head", {{0, {-25, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {16, 22, 0}}})
        .scale("eyes", {{0, {1.2f, 1.5f, 1.3f}}, {0.5f, {1.2f, 1.5f, 1.3f}}, {0.6f, {1, 0.14f, 1}}})
        .scale("mouth", {0.6f, 1.5f, 1});
}

/// Lands sitting, with a reeling head.
AnimationClip fallOnBottom() {
    // Forward and sideways swings a quarter cycle apart make the chest circle rather than rock.
    // The head's phases, 0.9 and 0.15, are each 0.1 behind the chest's 0 and 0.25, so it trails by
    // about 0.09 s.
    return wholeBody(AnimationClip::once(3.5f))
        .with(wail())
        .turn("thighL", {{0, {}}, {0.07f, {-125, -22, 0}}, {0.16f, {-88, -22, 0}}})
        .turn("upperArmL", {{0, {}}, {0.05f, {-20, 0, -125}}, {0.16f, {25, 0, -25}}})
        .mirror()
        .move(
            "hips",
            {{0, {}}, {0.04f, {0, 0.25f, 0}}, {0.11f, sittingHips}, {0.14f, sittingHips * 0.8f}, {0.17f, sittingHips}})
        .swing("chest", {8, 0, 0}, 4)
        .swing("chest", {0, 0, 10}, 4, 0.25f)
        .swing("head", {12, 0, 0}, 4, 0.9f)
        .swing("head", {0, 0, 16}, 4, 0.15f);
}

/// A tantrum: fists in the air, heels drumming.
AnimationClip rageOnGround() {
    // The thighs get -88 from sitting(), then -16 and a swing of 16, so they move between -120 and
    // -88 and the heels drum down to the seated pose, one after the other.
    return wholeBody(AnimationClip::loop(0.4f))
        .with(sitting())
        .with(frown())
        .scale("mouth", {1.2f, 3, 1.2f})
        .turn("upperArmL", {-85, 0, -35})
        .swing("upperArmL", {35, 0, 0})
        .turn("forearmL", {-55, 0, 0})
        .turn("thighL", {-16, 0, 0})
        .swing("thighL", {16, 0, 0})
        .mirror(0.5f)
        .swing("head", {0, 16, 0});
}

// The first keys repeat the legs, arms and hips of the seated landing, so a change made there is
// needed here as well. The hips overshoot by 0.08 at 0.8 before they settle at standing height.
AnimationClip standUp() {
    return wholeBody(AnimationClip::once(0.9f))
        .with(frown())
        .turn("thighL", {{0, {-88, -22, 0}}, {0.45f, {-100, -10, 0}}, {0.8f, {}}})
        .turn("shinL", {{0, {}}, {0.45f, {125, 0, 0}}, {0.8f, {}}})
        .turn("upperArmL", {{0, {25, 0, -25}}, {0.45f, {-70, 0, -15}}, {1, {0, 0, -14}}})
        .mirror()
        .move("hips", {{0, sittingHips}, {0.45f, sittingHips * 0.65f}, {0.8f, {0, 0.08f, 0}}, {1, {}}})
        .turn("chest", {{0, {}}, {0.45f, {35, 0, 0}}, {0.9f, {}}});
}

/// Hangs in the air, spread out and shaking.
AnimationClip jolt() {
    // The differing numbers of swings keep the joints out of step, which reads as shaking rather
    // than waving. They are whole numbers, so the two-second loop closes without a jump.
    return AnimationClip::loop(2)
        .turn("upperArmL", {0, 0, -105})
        .swing("upperArmL", {0, 0, 22}, 17)
        .swing("forearmL", {0, 0, 45}, 13)
        .turn("thighL", {0, 0, -32})
        .swing("thighL", {12, 0, 14}, 15)
        .swing("shinL", {0, 0, 28}, 19)
        .mirror(0.03f)
        .move("hips", {0, 0.22f, 0})
        .bob("hips", {0.03f, 0.05f, 0}, 21)
        .swing("chest", {0, 0, 8}, 14)
        .swing("head", {0, 14, 12}, 18);
}

/// Drops into a heap, and the skull follows a moment later.
AnimationClip collapse() {
    // The head hangs from the hips, so moving it by -heap over the same keys, 0 to 0.18, cancels
    // their drop and leaves the skull in the air until 0.28. It then falls to -0.56, bounces to
    // about -0.34 and comes to rest at about -0.53, rolling from 0.25 to 0.4 sideways. Changing
    // the hip keys means changing the head's first two as well.
    const Vec3 heap{0, 0.07f - person_size::hipHeight, 0};
    const Vec3 fallen{0.25f, -0.56f, 0.3f};
    return AnimationClip::once(1.5f)
        .turn("thighL", {{0, {0, 0, -30}}, {0.18f, {-90, -45, 0}}})
        .turn("shinL", {{0, {}}, {0.18f, {0, 0, 80}}})
        .turn("upperArmL", {{0, {0, 0, -105}}, {0.25f, {0, 30, -85}}})
        .move("upperArmL", {{0.05f, {}}, {0.25f, {-0.05f, -0.42f, 0}}})
        .mirror()
        .move("hips", {{0, {}}, {0.18f, heap}})
        .move("head", {{0, {}},
                       {0.18f, -heap},
                       {0.28f, -heap},
                       {0.45f, fallen},
                       {0.53f, fallen * Vec3{1.3f, 0.6f, 1.3f}},
                       {0.62f, fallen * Vec3{1.6f, 0.95f, 1.6f}}})
        .turn("head", {{0.3f, {}}, {0.62f, {-15, 20, -30}}})
        .scale("hips", {{0.85f, fullSize}, {0.99f, vanished}});
}

}  // namespace tocalune::person_clips
