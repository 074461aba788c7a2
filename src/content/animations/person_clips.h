#pragma once

#include "engine/animation/animation_clip.h"

/// How people move. The clips of mishaps pose every joint, so that on a layer they hide what goes on below.
namespace tocalune::person_clips {

// Getting about
AnimationClip blink();
AnimationClip sightsee();
AnimationClip walk();
AnimationClip flee();

// At the cage
AnimationClip throwFood();
AnimationClip tease();
AnimationClip startle();

// Tempers
AnimationClip sulk();
AnimationClip fume();

// Mishaps
AnimationClip dance();
AnimationClip burn();
AnimationClip keelOver();
AnimationClip knockOut();
AnimationClip fallOnBottom();
AnimationClip rageOnGround();
AnimationClip standUp();

// For a skeleton
AnimationClip jolt();
AnimationClip collapse();

}  // namespace tocalune::person_clips
