#pragma once

#include "engine/animation/animation_graph.h"

/// The movements of the monkey figure. All are loops.
namespace tocalune::monkey_clips {

/// Blinks, ears and tail: what no living monkey stops doing. For an adding layer over any other clip.
AnimationClip signsOfLife();

AnimationClip idle();
AnimationClip walk();
AnimationClip wave();
AnimationClip dance();
/// Jumps for joy.
AnimationClip cheer();
/// On a seat at the figure's origin, with its legs hanging over the edge and its hands forward on a bar or a wheel.
AnimationClip sit();
/// Seated likewise, with its arms in the air.
AnimationClip sitAndCheer();

/// The states "Idle" (the first), "Walk", "Wave", "Dance", "Cheer", "Sit" and "SitAndCheer", to be played by name.
const AnimationGraphPtr& graph();
/// One clip, with the signs of life over it.
AnimationGraphPtr livelyGraph(AnimationClip clip);
/// Ends a graph of one's own with the layer that shows the signs of life.
void addSignsOfLife(AnimationGraph& graph);

}  // namespace tocalune::monkey_clips
