#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tocalune {

class Collider;
class ColliderIndex;
class PlacedCollider;

/// Remembers which colliders touch, and tells their behaviours when that begins or, for triggers, ends.
class Touches {
public:
    /// As the first collider of a pair sees it.
    struct Impact {
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    void noteMove(PlacedCollider& placed) { moved_[numberOf(placed)] = &placed; }
    /// Its touches end with no report.
    void forget(const PlacedCollider& placed);

    /// Two solid colliders are close in this step; a contact begins when they are also `pressing`, and lasts for as
    /// long as they stay close.
    void noteClose(PlacedCollider& first, PlacedCollider& second, bool pressing, const Impact& impact);
    /// Ends the step: finds the entries and exits of what has moved, then makes all the calls.
    void report(const ColliderIndex& index);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Pair = std::pair<PlacedCollider*, PlacedCollider*>;

    struct News {
        enum class Kind { Entry, Exit, Contact };

        Kind kind;
        Ref<Collider> first;
        Ref<Collider> second;
        Impact impact;
    };

    static std::uint64_t numberOf(const PlacedCollider& placed);
    static Key keyOf(const PlacedCollider& a, const PlacedCollider& b) {
        return std::minmax({numberOf(a), numberOf(b)});
    }
    static void tell(const News& news);
    std::vector<News> findTriggerNews(const ColliderIndex& index);

    std::map<std::uint64_t, PlacedCollider*> moved_;
    std::map<Key, Pair> overlaps_;
    std::vector<Key> earlierContacts_;  ///< sorted
    std::vector<Key> contacts_;
    std::vector<News> contactNews_;
};

}  // namespace tocalune
