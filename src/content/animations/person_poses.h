#pragma once

#include "engine/animation/animation_clip.h"

/// Faces and postures that people's clips share.
namespace tocalune::person_poses {

inline AnimationClip grin() {
    return AnimationClip::still().scale("mouth", {1.2f, 1.4f, 1}).move("browL", {0, 0.015f, 0}).mirror();
}

inline AnimationClip frown() {
    return AnimationClip::still()
        .turn("mouth", {0, 0, 179})
        .scale("mouth", {0.9f, 0.6f, 1})
        .turn("browL", {0, 0, -14})
        .move("browL", {0, -0.018f, 0.012f})
        .mirror();
}

inline AnimationClip wail() {
    return AnimationClip::still()
        .turn("mouth", {0, 0, 179})
        .scale("mouth", {0.9f, 2.1f, 1.3f})
        .scale("eyes", {1.15f, 1.4f, 1.3f})
        .turn("browL", {0, 0, 28})
        .move("browL", {0, 0.035f, -0.012f})
        .mirror();
}

inline AnimationClip easyArms() {
    return AnimationClip::still().turn("upperArmL", {0, 0, -14}).turn("forearmL", {-18, 0, 0}).mirror();
}

/// Both arms up and waving, `flaps` times to the clip.
inline AnimationClip flailingArms(float flaps) {
    return AnimationClip::still()
        .turn("upperArmL", {-15, 0, -118})
        .swing("upperArmL", {15, 0, 18}, flaps)
        .turn("forearmL", {0, 0, -20})
        .swing("forearmL", {0, 0, 35}, flaps, 0.8f)
        .mirror();
}

/// Legs that pump `strides` times to the clip; `strides` is odd, so that half a clip later is half a stride later.
inline AnimationClip sprintingLegs(float strides) {
    return AnimationClip::still()
        .turn("thighL", {-20, 0, 0})
        .swing("thighL", {55, 0, 0}, strides)
        .turn("shinL", {55, 0, 0})
        .swing("shinL", {45, 0, 0}, strides, 0.8f)
        .mirror(0.5f)
        .bob("hips", {0, 0.05f, 0}, strides * 2);
}

}  // namespace tocalune::person_poses
