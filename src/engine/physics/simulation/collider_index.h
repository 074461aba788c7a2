#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/simulation/shape.h"

namespace tocalune {

class PlacedCollider;

/// Finds colliders by where they are: a tree of their bounds, and a list of those that it has to look at again.
class ColliderIndex {
public:
    using Filter = std::function<bool(const PlacedCollider&)>;

    struct Hit {
        PlacedCollider* placed = nullptr;
        SurfaceHit surface;
    };

    void noteStale(PlacedCollider& placed) { stale_.push_back(&placed); }
    void forget(PlacedCollider& placed) { std::erase(stale_, &placed); }
    /// Has every stale collider catch up with its object.
    void refresh();

    /// Moves the collider's leaf to its bounds, or gives it its first.
    btDbvtNode& place(PlacedCollider& placed, btDbvtNode* leaf);
    void remove(btDbvtNode& leaf) { tree_.remove(&leaf); }

    /// Those whose bounds meet the volume, in the order they were switched on.
    std::vector<PlacedCollider*> near(const btDbvtVolume& volume) const;
    std::optional<Hit> castFirst(Sweep sweep, const Filter& accepts) const;
    /// Nearest first.
    std::vector<Hit> castAll(const Sweep& sweep, const Filter& accepts) const;

private:
    btDbvt tree_;
    std::vector<PlacedCollider*> stale_;
    int insertedSinceBalancing_ = 0;
};

}  // namespace tocalune
