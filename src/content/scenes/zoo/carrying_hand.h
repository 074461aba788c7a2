#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

namespace tocalune {

class ParticleSystem;
class PlayerController;

/// Dresses the right hand for whatever is put into it, by whoever: the grip, the sounds, and the switch button once
/// there are guns to switch between. What the hand carries touches nothing meanwhile. It only follows the hand, whose
/// rules are the player's own. It sits beside the action animator.
class CarryingHand : public Behaviour {
public:
    Ref<PlayerController> player;
    Ref<Object> switchGunButton;
    Ref<ParticleSystem> crumbs;

    /// Starts or stops the money gun's stream of notes.
    void sprayMoney(bool spraying) const;

private:
    void onUpdate() override { follow(); }
    void onLateUpdate() override { follow(); }
    void onAnimationEvent(std::string_view name) override;

    void follow();
    void letGo();
    void take(Object& item);

    Ref<Object> carried_;
    const char* grip_ = nullptr;  ///< set while it carries, even if the item has been destroyed
    std::vector<std::pair<Ref<Object>, Layer>> formerLayers_;
};

}  // namespace tocalune
