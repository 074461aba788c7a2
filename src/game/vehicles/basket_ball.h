#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class ParticleSystem;

/// The hoop's drop point: puts a ball that touches it in the middle of the hoop, and lets it fall through.
class DropBasketBall : public Behaviour {
private:
    void onContact(const Contact& contact) override;
};

/// The trigger in the hoop's net: celebrates a ball, and arms the drop point again when anything has passed.
class BasketBall : public Behaviour {
public:
    Ref<ParticleSystem> CelebrationParticle;
    Ref<DropBasketBall> dropBasketBall;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace tocalune
