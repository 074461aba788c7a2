#pragma once

#include "engine/animation/animation_graph.h"

namespace tocalune::animal_clips {

/// For the giraffe and the zebra: the states "Idle", "Walk" and "Graze".
AnimationGraphPtr fourLegged();
/// The states "Stand" (on one leg), "Dabble" and "Flap", which follow one another.
AnimationGraphPtr flamingo();

}  // namespace tocalune::animal_clips
