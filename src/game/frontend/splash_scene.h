#pragma once

#include "game/frontend/loading_countdown.h"

namespace tocalune {

/// A splash screen that counts its way to the main menu at once.
class Splashscene : public LoadingScreenOwner {
private:
    void onStart() override { startRoutine(Count()); }
    Routine Count() { return LoadingCountdown(display(), "Done!", "MainMenu"); }
};

}  // namespace tocalune
