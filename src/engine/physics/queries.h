#pragma once

#include <optional>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

/// Questions about where the colliders are right now. A cast skips any collider that it starts inside.
namespace tocalune {

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;          ///< on the collider's surface
    Vec3 normal;         ///< out of that surface
    float distance = 0;  ///< that the ray, or the sphere's centre, travelled

    Object& object() const { return collider->object(); }
};

std::optional<RayHit> rayCast(const Ray& ray, float maxDistance, LayerMask mask = LayerMask::standard(),
                              Triggers triggers = Triggers::Hit);
std::optional<RayHit> lineCast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::standard(),
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance,
                                 LayerMask mask = LayerMask::standard(), Triggers triggers = Triggers::Hit);
/// One hit for each collider, nearest first. A radius of 0 makes it a ray.
std::vector<RayHit> sphereCastAll(const Ray& ray, float radius, float maxDistance,
                                  LayerMask mask = LayerMask::standard(), Triggers triggers = Triggers::Hit);

/// The colliders that reach into a sphere, in the order they were switched on.
std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::standard(),
                                         Triggers triggers = Triggers::Hit);

}  // namespace tocalune
