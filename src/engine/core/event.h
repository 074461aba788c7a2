#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace tocalune {

/// Calls its listeners in the order they were added. Each has an owner and ends with it. Listeners may be added
/// and removed during a raise: the added ones hear the next, the removed ones hear no more.
template <class... Args>
class Event {
public:
    /// `owner` is a pointer, a reference or a Ref. `listener` is one of its member functions, called with `bound`
    /// and then the event's arguments, or any other callable that takes those.
    ///
    ///     button.onClick.add(menu, &MainMenuHandler::LevelSelect, 3);
    template <class Owner, class Listener, class... Bound>
    void add(Owner&& owner, Listener listener, Bound... bound) {
        const Ref ref(std::forward<Owner>(owner));
        auto* target = &*ref;
        auto call = [=](Args... args) {
            if constexpr (std::is_member_function_pointer_v<Listener>) {
                (target->*listener)(bound..., args...);
            } else {
                listener(bound..., args...);
            }
        };
        std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
        entries_.push_back(std::make_shared<Entry>(Entry{ref, std::move(call)}));
    }

    /// Removes every listener of that owner.
    void remove(const Ref<const Referable>& owner) {
        for (const auto& entry : entries_) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
    }

    void raise(Args... args) const {
        for (const auto& entry : Entries(entries_)) {
            if (const Referable* owner = entry->owner.get()) guarded(typeid(*owner), [&] { entry->call(args...); });
        }
    }

private:
    struct Entry {
        Ref<const Referable> owner;
        std::function<void(Args...)> call;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries entries_;
};

}  // namespace tocalune
