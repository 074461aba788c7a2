/*
 * Turns the touches of a step into calls on behaviours. Close pairs of solid colliders come in
 * through noteClose(), while report() looks for trigger pairs itself, around the colliders that
 * noteMove() recorded. Both become news first and are told afterwards, triggers before contacts,
 * so the calls do not run in the middle of a search.
 */
#include "engine/physics/simulation/touches.h"

#include "engine/core/behaviour.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/placed_collider.h"

namespace tocalune {

namespace {

// At least one must be a trigger and at least one must belong to a body, so two bodiless triggers
// never set each other off. The exact test of the shapes comes last.
bool setsOff(const PlacedCollider& a, const PlacedCollider& b) {
    return &a != &b && (a.isTrigger() || b.isTrigger()) && (a.body() || b.body()) && a.mayMeet(b) &&
           a.solid().overlaps(a.pose(), b.solid(), b.pose());
}

// The body is looked up before the first call, which might change it. Its object hears too, unless
// the collider sits on that same object, which would then be told twice.
void notifyOwners(Collider& collider, const std::function<void(Behaviour&)>& call) {
    const Ref<RigidBody> body = collider.body();
    notifyBehaviours(collider.object(), call);
    if (body && &body->object() != &collider.object()) notifyBehaviours(body->object(), call);
}

}  // namespace

std::uint64_t Touches::numberOf(const PlacedCollider& placed) {
    return placed.number();
}

void Touches::forget(const PlacedCollider& placed) {
    moved_.erase(placed.number());
    std::erase_if(overlaps_, [&](const auto& overlap) {
        return overlap.first.first == placed.number() || overlap.first.second == placed.number();
    });
}

void Touches::noteClose(PlacedCollider& first, PlacedCollider& second, bool pressing, const Impact& impact) {
    const Key key = keyOf(first, second);
    // A pair that was close in the last step carries on without news, even if it no longer
    // presses. A new pair must press, and is announced once however many points it touches at.
    if (!std::ranges::binary_search(earlierContacts_, key)) {
        if (!pressing || std::ranges::find(contacts_, key) != contacts_.end()) return;
        contactNews_.push_back({News::Kind::Contact, first.collider(), second.collider(), impact});
    }
    contacts_.push_back(key);
}

std::vector<Touches::News> Touches::findTriggerNews(const ColliderIndex& index) {
    std::map<Key, Pair> found;
    for (const auto& [number, placed] : moved_) {
        for (PlacedCollider* other : index.near(placed->bounds())) {
            const Key key = keyOf(*placed, *other);
            // When both have moved, the pair turns up from either side, but colliders 5 and 3 both
            // times give the key (3, 5).
            if (!found.contains(key) && setsOff(*placed, *other)) found[key] = {placed, other};
        }
    }

    std::vector<News> news;
    std::erase_if(overlaps_, [&](const auto& overlap) {
        const auto& [key, pair] = overlap;
        // A pair in which neither has moved was not searched for, so its absence from `found` does
        // not mean that it ended.
        const bool ended = (moved_.contains(key.first) || moved_.contains(key.second)) && !found.contains(key);
        if (ended) news.push_back({News::Kind::Exit, pair.first->collider(), pair.second->collider()});
        return ended;
    });
    for (const auto& [key, pair] : found) {
        if (overlaps_.emplace(key, pair).second) {
            news.push_back({News::Kind::Entry, pair.first->collider(), pair.second->collider()});
        }
    }
    moved_.clear();
    return news;
}

void Touches::report(const ColliderIndex& index) {
    // The binary search in noteClose() relies on this order during the next step.
    std::ranges::sort(contacts_);
    earlierContacts_.swap(contacts_);
    contacts_.clear();

    for (const News& news : findTriggerNews(index)) tell(news);
    for (const News& news : std::exchange(contactNews_, {})) tell(news);
}

void Touches::tell(const News& news) {
    // An earlier call may have switched one of them off. Once the first has heard, the second always does.
    if (!news.first->running() || !news.second->running()) return;
    // The impact is stored as the first collider sees it, so the second gets it reversed: a normal
    // of (0, 1, 0) becomes (0, -1, 0).
    const auto tellSide = [&](Collider& own, Collider& other, float sense) {
        notifyOwners(own, [&](Behaviour& behaviour) {
            const Impact& impact = news.impact;
            switch (news.kind) {
                case News::Kind::Entry: behaviour.onTriggerEnter(other); break;
                case News::Kind::Exit: behaviour.onTriggerExit(other); break;
                case News::Kind::Contact:
                    behaviour.onContact({other, impact.point, impact.normal * sense, impact.relativeVelocity * sense});
                    break;
            }
        });
    };
    tellSide(*news.first, *news.second, 1);
    tellSide(*news.second, *news.first, -1);
}

}  // namespace tocalune
