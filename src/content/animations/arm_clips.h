#pragma once

#include "engine/animation/animation_graph.h"

/// How the first-person arms move. Two animators share them, each with joints of its own.
namespace tocalune::arm_clips {

// Bools of the action graph that say how the thing in the hand is held; at most one of the last four is on.
inline constexpr const char* carrying = "Carrying";
inline constexpr const char* cupped = "Cupped";      ///< on the open palm
inline constexpr const char* wielded = "Wielded";    ///< by its handle
inline constexpr const char* aimed = "Aimed";        ///< a gun
inline constexpr const char* clenched = "Clenched";  ///< on the fist

// Its events, besides the punch's.
inline constexpr const char* biteEvent = "Bite";
inline constexpr const char* swishEvent = "Swish";

/// For an object above both shoulders: walking and climbing, and all that the left hand does by itself.
AnimationGraphPtr motionGraph();
/// For the right shoulder: holding, eating, throwing, punching and shooting.
AnimationGraphPtr actionGraph();

}  // namespace tocalune::arm_clips
