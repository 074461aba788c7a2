#pragma once

#include "engine/animation/animation_graph.h"

namespace tocalune {

/// The elephant's moods, each behind the trigger of its name: "Idle", "Talking" and "Happy". The last two play to
/// their end, and "Happy" raises the event "Trumpet". The float "Turning", in degrees a second, shuffles its feet.
const AnimationGraphPtr& elephantGraph();

}  // namespace tocalune
