#pragma once

#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/pose.h"

namespace tocalune {

class PlacedCollider;

/// What Bullet simulates: one collider that nothing can push, or a dynamic body with all its solid colliders.
struct BulletBody : btRigidBody {
    explicit BulletBody(btScalar mass) : btRigidBody(mass, nullptr, nullptr) {}

    /// The collider that a contact point's shape index stands for.
    PlacedCollider& part(int index) const { return *parts[parts.size() == 1 ? 0 : index]; }
    void limitSpin() {
        setAngularVelocity(toBullet(clampLength(fromBullet(getAngularVelocity()), RigidBody::maxSpin)));
    }

    std::vector<PlacedCollider*> parts;
};

}  // namespace tocalune
