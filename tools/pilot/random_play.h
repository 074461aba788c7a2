#pragma once

#include "engine/core/random.h"
#include "pilot/fingers.h"

namespace tocalune::pilot {

/// Taps whatever shows, drags, pushes the stick and presses keys, several at once, for that much real time.
/// It leaves the quit button alone.
void playAtRandom(Stage& stage, Random& chance, float seconds);

}  // namespace tocalune::pilot
