#pragma once

#include "engine/animation/animation_graph.h"

namespace tocalune {

/// The six states of `baby_state`, for a monkey figure that sits on the floor of its cage.
const AnimationGraphPtr& babyMonkeyGraph();

}  // namespace tocalune
