#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class UI_Manager;

/// One drive in the vehicle on its object, from the parked one's place to wherever the monkey hops off.
class Outing : public Behaviour {
public:
    Ref<UI_Manager> hub;
    void (UI_Manager::*swapBack)() = nullptr;
    Ref<Object> parked;

    /// Stands the monkey beside the vehicle, which goes up in a puff of smoke.
    void end();

private:
    void onEnable() override;
    void onUpdate() override;

    /// For the monkey's feet.
    Vec3 landingPlace() const;
};

}  // namespace tocalune
