/*
 * Keeps the bounds of colliders in a Bullet dynamic tree and answers sweeps and volume tests from
 * it. The tree only narrows the choice; the collider's own bounds or shape decide. Changed
 * colliders wait in stale_, and neither near() nor the casts refresh by themselves, so refresh()
 * has to run first. Numbers settle the order where distance does not, so results do not depend on
 * the tree's layout.
 */
#include "engine/physics/simulation/collider_index.h"

#include "engine/physics/simulation/placed_collider.h"

namespace tocalune {

namespace {

constexpr btScalar leafSlack = 0.1f;  // a collider may move this far before its leaf has to
constexpr int insertionsBetweenBalancing = 200;
constexpr int smallestBalancedGroup = 4;

/// Visits the colliders under every node whose bounds pass the test.
template <class Test, class Visit>
void descend(const btDbvtNode* node, const Test& passes, const Visit& visit) {
    if (!node || !passes(node->volume)) return;
    if (node->isleaf()) {
        visit(*static_cast<PlacedCollider*>(node->data));
    } else {
        descend(node->childs[0], passes, visit);
        descend(node->childs[1], passes, visit);
    }
}

/// Visits the hits of a sweep, which the visit may shorten.
template <class Visit>
void trace(const btDbvt& tree, const Sweep& sweep, const ColliderIndex::Filter& accepts, const Visit& visit) {
    if (sweep.ray.direction == Vec3{}) return;
    constexpr float leastSlope = 1e-12f;
    Vec3 slowness;
    for (int axis = 0; axis < 3; ++axis) {
        const float slope = sweep.ray.direction[axis];
        // A slope of 0 would give an infinite slowness, and infinity times 0 is NaN when the
        // origin lies on a bound.
        slowness[axis] = 1 / (std::abs(slope) < leastSlope ? leastSlope : slope);
    }
    const auto crosses = [&](const btDbvtVolume& bounds) {
        // Growing the box by the radius lets a sphere be traced as a ray: radius 0.5 along X from
        // 0 meets a box from 2 to 3 between 1.5 and 3.5, unless another axis narrows that. An
        // origin inside counts as entry 0.
        const Vec3 toLow = (fromBullet(bounds.Mins()) - sweep.radius - sweep.ray.origin) * slowness;
        const Vec3 toHigh = (fromBullet(bounds.Maxs()) + sweep.radius - sweep.ray.origin) * slowness;
        const float entry = std::max(largestOf(glm::min(toLow, toHigh)), 0.0f);
        const float exit = -largestOf(-glm::max(toLow, toHigh));
        // The length is read afresh at each node, so once castFirst has shortened the sweep,
        // farther branches are skipped.
        return entry <= std::min(exit, sweep.length);
    };
    descend(tree.m_root, crosses, [&](PlacedCollider& placed) {
        if (!accepts(placed)) return;
        if (const auto surface = placed.solid().cast(placed.pose(), sweep)) visit({&placed, *surface});
    });
}

bool nearer(const ColliderIndex::Hit& a, const ColliderIndex::Hit& b) {
    return std::pair(a.surface.distance, a.placed->number()) < std::pair(b.surface.distance, b.placed->number());
}

}  // namespace

void ColliderIndex::refresh() {
    for (PlacedCollider* placed : stale_) placed->catchUp();
    stale_.clear();
    // Colliders come in rows and rings, which make a lopsided tree when inserted one by one.
    if (insertedSinceBalancing_ >= insertionsBetweenBalancing) {
        tree_.optimizeTopDown(smallestBalancedGroup);
        insertedSinceBalancing_ = 0;
    }
}

btDbvtNode& ColliderIndex::place(PlacedCollider& placed, btDbvtNode* leaf) {
    btDbvtVolume volume = placed.bounds();
    if (leaf) {
        // update leaves the leaf alone while it still contains the bounds; otherwise the leaf gets
        // them with the slack added.
        tree_.update(leaf, volume, leafSlack);
        return *leaf;
    }
    ++insertedSinceBalancing_;
    return *tree_.insert(volume, &placed);
}

std::vector<PlacedCollider*> ColliderIndex::near(const btDbvtVolume& volume) const {
    const auto meets = [&](const btDbvtVolume& bounds) { return Intersect(bounds, volume); };
    std::vector<PlacedCollider*> found;
    descend(tree_.m_root, meets, [&](PlacedCollider& placed) {
        // A leaf may be larger than its collider by that slack, so the real bounds are tested
        // again.
        if (meets(placed.bounds())) found.push_back(&placed);
    });
    std::ranges::sort(found, {}, &PlacedCollider::number);
    return found;
}

std::optional<ColliderIndex::Hit> ColliderIndex::castFirst(Sweep sweep, const Filter& accepts) const {
    std::optional<Hit> first;
    trace(tree_, sweep, accepts, [&](const Hit& hit) {
        if (first && !nearer(hit, *first)) return;
        first = hit;
        sweep.length = hit.surface.distance;
    });
    return first;
}

std::vector<ColliderIndex::Hit> ColliderIndex::castAll(const Sweep& sweep, const Filter& accepts) const {
    std::vector<Hit> hits;
    trace(tree_, sweep, accepts, [&](const Hit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, nearer);
    return hits;
}

}  // namespace tocalune
