#pragma once

#include "engine/core/component.h"

namespace tocalune {

class PlayerController;

/// Marks a place in the hand, and names the animator's bool for the way the fingers close around what is put there.
class HandAnchor : public Component {
public:
    explicit HandAnchor(const char* gripParameter) : grip(gripParameter) {}

    const char* grip;
};

/// Gives the player an anchor below the wrist for every kind of item.
void addHandAnchors(PlayerController& player, Object& wrist);

}  // namespace tocalune
