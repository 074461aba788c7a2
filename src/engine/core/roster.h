#pragma once

#include <algorithm>
#include <vector>

namespace tocalune {

/// The components that a system serves, in the order they joined. They may join and leave during a visit.
template <class T>
class Roster {
public:
    void add(T& member) { members_.push_back(&member); }
    void remove(const T& member) {
        const auto found = std::find(members_.rbegin(), members_.rend(), &member);
        if (found == members_.rend()) return;
        *found = nullptr;
        hasGaps_ = true;
        closeGaps();
    }

    /// Those who join meanwhile are not visited.
    template <class Visit>
    void forEach(Visit&& visit) {
        const Visiting visiting(*this);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    struct Visiting {
        explicit Visiting(Roster& visited) : roster(visited) { ++roster.visits_; }
        ~Visiting() {
            --roster.visits_;
            roster.closeGaps();
        }
        Roster& roster;
    };

    void closeGaps() {
        if (visits_ > 0 || !hasGaps_) return;
        std::erase(members_, nullptr);
        hasGaps_ = false;
    }

    std::vector<T*> members_;
    int visits_ = 0;
    bool hasGaps_ = false;
};

}  // namespace tocalune
