#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class Camera;

/// Fires from its muzzle at whatever is under the cross-hair.
class Gun : public Behaviour {
public:
    std::vector<Template> bulletPrefabs;
    Ref<Object> firePoint;
    float bulletSpeed = 60;  ///< m/s
    float fireRate = 0.25f;  ///< seconds between shots
    Ref<Camera> playerCamera;
    Ref<Object> AdGun;  ///< the reward badge
    float nextFireTime = 0;
    bool IsElectricGun = false;
    Template electricParticlePrefab;

    void Fire();

private:
    Vec3 aimPoint() const;
    void fireBullet(Vec3 direction) const;
    void fireSpark(Vec3 direction) const;
};

}  // namespace tocalune
