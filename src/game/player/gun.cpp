/*
 * Limits the rate of fire and launches a bullet or a spark from the muzzle. The target is found
 * along the camera's view, but the direction is taken from the muzzle to that point, so the shot
 * meets the cross-hair although it starts elsewhere.
 */
#include "game/player/gun.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/shared/layers.h"

namespace tocalune {
namespace {

constexpr float aimRange = 1000;   // metres
constexpr float openAirAim = 100;  // metres ahead, with nothing under the cross-hair
constexpr float sparkLife = 2;     // seconds

void launch(RigidBody& body, Vec3 velocity) {
    // Without gravity the shot keeps to the straight line toward the aim point.
    body.setUseGravity(false);
    body.setVelocity(velocity);
}

}  // namespace

void Gun::Fire() {
    if (gameTime() < nextFireTime) return;
    // Set before the references are checked, so a gun without them also warns at most once per
    // fireRate.
    nextFireTime = gameTime() + fireRate;
    if (!firePoint || !playerCamera) {
        logWarning("Gun missing setup references!");
        return;
    }

    const Vec3 direction = normalized(aimPoint() - firePoint->position());
    if (IsElectricGun) {
        fireSpark(direction);
    } else {
        fireBullet(direction);
    }
}

Vec3 Gun::aimPoint() const {
    const Ray view{playerCamera->object().position(), playerCamera->object().forward()};
    // Leaves out the Held layer, so that objects on it cannot stop the aiming ray.
    const auto hit = rayCast(view, aimRange, LayerMask::standard().without(layers::Held));
    return hit ? hit->point : view.at(openAirAim);
}

void Gun::fireBullet(Vec3 direction) const {
    if (bulletPrefabs.empty()) {
        logWarning("No bullet prefabs assigned!");
        return;
    }
    Object& bullet = instantiate(random().pick(bulletPrefabs), firePoint->position(), lookRotation(direction));
    const Ref<RigidBody> body = bullet.get<RigidBody>();
    // A bullet without a rigid body is given one, as it could not fly otherwise.
    launch(body ? *body : bullet.add<RigidBody>(), direction * bulletSpeed);
}

void Gun::fireSpark(Vec3 direction) const {
    if (!electricParticlePrefab) return;
    Object& spark = instantiate(electricParticlePrefab, firePoint->position(), lookRotation(direction));
    if (const Ref<RigidBody> body = spark.get<RigidBody>()) launch(*body, direction * bulletSpeed);
    // At the default 60 m/s a spark gets about 120 metres in its 2 seconds.
    spark.destroy(sparkLife);
}

}  // namespace tocalune
