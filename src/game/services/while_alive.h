#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace tocalune {

/// A callback for a service that answers later: it calls the member function, with `bound` and then its own
/// arguments, unless the owner has been destroyed by then.
template <class Owner, class Method, class... Bound>
auto whileAlive(Owner* owner, Method method, Bound... bound) {
    return [=, ref = Ref(owner)](const auto& answer) {
        if (Owner* alive = ref.get()) guarded(typeid(Owner), [&] { (alive->*method)(bound..., answer); });
    };
}

}  // namespace tocalune
