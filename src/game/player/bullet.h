#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class RigidBody;

/// A projectile that flies straight, hurts the first visitor it touches and then vanishes.
class Bullet : public Behaviour {
public:
    float damage = 25;
    float lifetime = 5;  ///< seconds
    Template hitEffectPrefab;
    Ref<RigidBody> rb;
    bool hasHit = false;

    // Nothing reads these.
    float hitShakeDuration = 0.2f;
    float hitShakeStrength = 0.2f;

private:
    void onStart() override;
    void onUpdate() override;
    void onContact(const Contact& contact) override;
};

}  // namespace tocalune
