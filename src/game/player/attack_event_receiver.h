#pragma once

#include "engine/core/behaviour.h"
#include "game/player/player_controller.h"

namespace tocalune {

/// Passes the moment at which the punch animation lands on to the player.
class AttackEventReceiver : public Behaviour {
public:
    static constexpr const char* hitEvent = "OnAttackHit";

    Ref<PlayerController> attacker;

    void OnAttackHit() const { attacker->OnAttackHit(); }

private:
    void onAnimationEvent(std::string_view name) override {
        if (name == hitEvent) OnAttackHit();
    }
};

}  // namespace tocalune
