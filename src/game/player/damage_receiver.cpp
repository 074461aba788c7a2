/*
 * Lowers health to no less than 0, then starts the death: the animation and the died event come at
 * once, the removal 3 + 0.2 seconds later.
 */
#include "game/player/damage_receiver.h"

#include "engine/animation/animator.h"

namespace tocalune {
namespace {

constexpr float dyingTime = 3;        // seconds
constexpr float removalDelay = 0.2f;  // seconds

}  // namespace

void DamageReceiver::TakeDamage(float amount) {
    health = std::max(health - amount, 0.0f);
    if (health <= 0) Die();
}

void DamageReceiver::Die() {
    if (animator) animator->setTrigger("Die");
    callAfter(dyingTime, &DamageReceiver::waitDie);
    died.raise();
}

void DamageReceiver::waitDie() {
    object().destroy(removalDelay);
}

}  // namespace tocalune
