#pragma once

#include <string>

#include "pilot/stage.h"

namespace tocalune::pilot {

/// Times that many seconds' worth of frames, and says how long they took and what the process holds.
std::string measure(Stage& stage, float seconds, bool drawn);

}  // namespace tocalune::pilot
