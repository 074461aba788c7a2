/*
 * Points a projectile along its flight until the first contact, which spawns the effect, hurts and
 * pushes a visitor, and retires the bullet.
 */
#include "game/player/bullet.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/player/damage_receiver.h"

namespace tocalune {
namespace {

constexpr float leastSpeed = 0.1f;  // m/s, below which it has no heading
constexpr float pushImpulse = 2;
constexpr float hitEffectTime = 1;  // seconds
constexpr float lingerTime = 0.1f;  // seconds

}  // namespace

void Bullet::onStart() {
    rb = object().get<RigidBody>();
    // Removes a bullet that never hits anything.
    object().destroy(lifetime);
}

void Bullet::onUpdate() {
    if (!hasHit && rb && glm::length(rb->velocity()) > leastSpeed) object().setRotation(lookRotation(rb->velocity()));
}

void Bullet::onContact(const Contact& contact) {
    if (hasHit) return;
    // Set at once, because the bullet lingers for 0.1 seconds and further contacts in that time
    // must not do damage again.
    hasHit = true;
    if (hitEffectPrefab) instantiate(hitEffectPrefab, contact.point).destroy(hitEffectTime);

    const Object& target = contact.other.object();
    if (target.tag == "Visitor") {
        if (const Ref<DamageReceiver> receiver = target.get<DamageReceiver>()) receiver->TakeDamage(damage);
        if (const Ref<RigidBody> body = target.get<RigidBody>()) {
            body->addForce(-contact.normal * pushImpulse, ForceMode::Impulse);
        }
    }
    object().destroy(lingerTime);
    // Kinematic, so that forces and collisions no longer move the bullet while it waits for its
    // removal.
    if (rb) rb->setKinematic(true);
}

}  // namespace tocalune
