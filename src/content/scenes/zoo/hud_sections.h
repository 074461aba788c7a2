#pragma once

#include "content/scenes/zoo/hud.h"

/// The three layers of the play screen, from back to front.
namespace tocalune {

void addMonkeyControls(Hud& hud);
void addReadouts(Hud& hud);
void addHubPanels(Hud& hud);

}  // namespace tocalune
