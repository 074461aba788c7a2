/*
 * Answers casts and overlaps from the simulation's collider index. Each query goes through
 * currentIndex, which refreshes the index first, so that colliders noted as stale catch up before
 * anything is looked for. A filter built from mask and triggers drops unwanted colliders before
 * the exact shape test, and rays and lines are sphere casts of radius 0.
 */
#include "engine/physics/queries.h"

#include "engine/physics/simulation/placed_collider.h"
#include "engine/physics/simulation/simulation.h"

namespace tocalune {

namespace {

ColliderIndex& currentIndex() {
    simulation().index.refresh();
    return simulation().index;
}

ColliderIndex::Filter filterFor(LayerMask mask, Triggers triggers) {
    return [mask, triggers](const PlacedCollider& placed) {
        return mask.has(placed.layer()) && (triggers == Triggers::Hit || !placed.isTrigger());
    };
}

RayHit toRayHit(const ColliderIndex::Hit& hit) {
    return {hit.placed->collider(), hit.surface.point, hit.surface.normal, hit.surface.distance};
}

}  // namespace

std::optional<RayHit> rayCast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return sphereCast(ray, 0, maxDistance, mask, triggers);
}

std::optional<RayHit> lineCast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // From (0, 0, 0) to (3, 0, 4) this casts along (0.6, 0, 0.8) for a length of 5.
    return rayCast({from, normalized(to - from)}, glm::distance(from, to), mask, triggers);
}

std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers) {
    const auto hit = currentIndex().castFirst({ray, radius, maxDistance}, filterFor(mask, triggers));
    return hit ? std::optional(toRayHit(*hit)) : std::nullopt;
}

std::vector<RayHit> sphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers) {
    std::vector<RayHit> hits;
    for (const auto& hit : currentIndex().castAll({ray, radius, maxDistance}, filterFor(mask, triggers))) {
        hits.push_back(toRayHit(hit));
    }
    return hits;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    const ColliderIndex::Filter accepts = filterFor(mask, triggers);
    std::vector<Ref<Collider>> found;
    for (const PlacedCollider* placed : currentIndex().near(btDbvtVolume::FromCR(toBullet(centre), radius))) {
        // near() only compares boxes: for radius 1, a point at offset (0.9, 0.9, 0.9) lies in the
        // box but about 1.56 away, so the shape itself has to be tested.
        if (accepts(*placed) && placed->solid().reachesSphere(placed->pose(), centre, radius)) {
            found.emplace_back(placed->collider());
        }
    }
    return found;
}

}  // namespace tocalune
