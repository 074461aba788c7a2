#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace tocalune {

class Animator;

/// The health of something that can be shot and punched. At 0 it falls over, and is removed a little later.
class DamageReceiver : public Behaviour {
public:
    float health = 100;
    Ref<Animator> animator;

    /// Raised by every Die, so that its owner can stop whatever it was doing.
    Event<> died;

    void TakeDamage(float amount);
    void Die();
    void waitDie();
};

}  // namespace tocalune
