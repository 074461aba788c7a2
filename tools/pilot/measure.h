#pragma once

#include <string>

#include "pilot/stage.h"

namespace tocalune::pilot {

/// Times that many seconds' worth of frames, and says how long they took and what the process holds.
std::string measure(Stage& stage, float seconds, bool drawn);
/// Loads a scene, and says how long it took until its first picture and what the process holds then.
std::string measureLoad(Stage& stage, const std::string& scene);
/// Fills the zoo's forecourt with that many more walking visitors and as many falling items, to be measured.
void addThrong(int count);

}  // namespace tocalune::pilot
