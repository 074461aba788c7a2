#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class RigidBody;

/// Something that the monkey picks up by itself and throws, and that annoys whoever it hits.
class ThrowableItem : public Behaviour {
public:
    bool isHeld = false;
    Ref<RigidBody> rb;
    Ref<Collider> col;
    float impactForceThreshold = 3;  ///< metres a second; only a faster contact is a hit

    void PickUp(Object& holdPoint, Object& newHolder);
    void Throw(Vec3 velocity);

private:
    void onCreate() override;
    void onContact(const Contact& contact) override;
};

}  // namespace tocalune
