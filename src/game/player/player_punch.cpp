// The punch, and the knock-back that it gives.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/damage_receiver.h"
#include "game/player/player_controller.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

constexpr float punchDamage = 100;
constexpr float leastAlignment = 0.5f;  // the cosine of 60 degrees off the facing
constexpr float hitEffectTime = 1;      // seconds
constexpr float knockbackRise = 0.5f;
constexpr float knockbackDistance = 2;  // metres
constexpr float knockbackTime = 0.3f;   // seconds

}  // namespace

// Only starts the animation; the damage is dealt in OnAttackHit.
void PlayerController::Pounch() {
    _PlayerAnim->setTrigger("Hit");
}

// Strikes every suitable target in front within attackRange, but plays the sound once however many
// were hit.
void PlayerController::OnAttackHit() {
    const Vec3 here = object().position();
    bool hitAny = false;
    for (const Ref<Collider>& collider : overlapSphere(here, static_cast<float>(attackRange), enemyLayerMask)) {
        const Vec3 direction = normalized(collider->object().position() - here);
        // Both vectors have length one, so the dot product is the cosine of the angle. A target 45
        // degrees aside gives about 0.71 and is struck; one at 90 degrees gives 0 and is passed
        // over.
        if (glm::dot(direction, object().forward()) < leastAlignment) continue;
        if (strike(collider->object(), direction)) hitAny = true;
    }
    if (hitAny) playEffect(&SoundManager::confittiSound, 0.15f);
}

// Returns true only if the target could take damage and had health left, so a dead one sets off
// neither particles nor sound.
bool PlayerController::strike(Object& target, Vec3 direction) {
    const Ref<DamageReceiver> receiver = target.get<DamageReceiver>();
    if (!receiver || receiver->health <= 0) return false;

    receiver->TakeDamage(punchDamage);
    if (const Ref<RigidBody> body = target.get<RigidBody>()) {
        body->setKinematic(false);
        startRoutine(SmoothKnockback(body, direction));
    }
    if (hitParticles) instantiate(hitParticles, target.position()).destroy(hitEffectTime);
    return true;
}

Routine PlayerController::SmoothKnockback(Ref<RigidBody> rb, Vec3 direction) {
    const Vec3 start = rb->position();
    // The height of the blow is replaced by a fixed rise. A direction of (1, 0, 0) becomes (1,
    // 0.5, 0) before scaling, which moves the body about 1.79 m back and 0.89 m up.
    const Vec3 target = start + normalized({direction.x, knockbackRise, direction.z}) * knockbackDistance;
    float elapsed = 0;
    while (elapsed < knockbackTime) {
        rb->movePosition(lerp(start, target, elapsed / knockbackTime));
        elapsed += deltaTime();
        co_await nextFrame();
        // The body may have been destroyed while the routine waited for the frame.
        if (!rb) co_return;
    }
    // The last step in the loop falls short of the target, so the end position is set exactly
    // before the body becomes kinematic again.
    rb->movePosition(target);
    rb->setKinematic(true);
}

}  // namespace tocalune
