#pragma once

#include "game/player/interaction/interaction.h"

namespace tocalune {

/// Swings its object open about the vertical, once, and then removes itself.
class Door : public Behaviour, public IInteractable {
public:
    float openAngle = -105;  ///< degrees
    bool reverse = false;
    bool doorOpen = false;

    bool Interact() override;

private:
    Routine swingOpen();
};

}  // namespace tocalune
