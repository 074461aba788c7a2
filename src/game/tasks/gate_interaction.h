#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "game/tasks/task_data.h"

namespace tocalune {

class Animator;
class Button;

/// The main gate: it opens for a player who walks up to it with the key, and stays open until the chain starts over.
class GateInteraction : public Behaviour {
public:
    static constexpr const char* openedKey = "GateOpened_OpenGateWithKey";

    std::string playerTag = "Player";
    std::string requiredItemTag = "GateKey";
    std::string taskID = task_id::openGate;
    float interactDistance = 1.5f;  ///< metres
    Ref<Button> interactButton;     ///< only ever hidden
    Ref<Animator> gateAnimator;

    bool isOpen() const { return isOpened; }
    /// It tries the lock once for each approach, so a player who was turned down has to step away first.
    bool awaitsNewApproach() const { return playerNearby && !isOpened; }

    void ResetGateState();

private:
    void onStart() override;
    void onUpdate() override;

    void TryAutoOpenGate();
    Routine OpenGateSequence(Ref<Object> key);
    void standOpen();
    Routine agreeWithChain();
    void hideButton();

    Ref<Object> player;
    bool isOpened = false;
    bool playerNearby = false;
};

}  // namespace tocalune
