#pragma once

#include "engine/animation/animation_graph.h"

namespace tocalune {

/// The monkey on the bicycle, whose hands and feet are placed by inverse kinematics. Layer 0 rides and does the stunts,
/// 1 leans, 2 paddles backward and 3 puts a foot down.
const AnimationGraphPtr& riderGraph();

}  // namespace tocalune
