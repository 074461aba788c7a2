#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Switches the scene's one shower of cash, under which visitors dance.
class CashOn : public Behaviour {
public:
    static inline Ref<CashOn> Instance;

    Ref<Object> Cash;

    void cashOnParticle() { Cash->setActive(true); }
    void cashOffParticle() { Cash->setActive(false); }

private:
    void onStart() override { Instance = this; }
};

}  // namespace tocalune
