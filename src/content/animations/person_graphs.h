#pragma once

#include "engine/animation/animation_graph.h"

namespace tocalune {

/// Everything that VisitorScript asks for. Layer 0 goes about its business, and layer 1 lays mishaps over it.
const AnimationGraphPtr& visitorGraph();
/// Shakes for as long as a shock lasts, then falls apart.
const AnimationGraphPtr& skeletonGraph();
/// Sulks or fumes by the float "annoyance"; has the bool "isWalking" and the states "Ouch" and "StandUp".
const AnimationGraphPtr& grumblerGraph();

}  // namespace tocalune
