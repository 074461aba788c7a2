#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace tocalune {

class ThrowableItem;

/// How annoyed someone is with the monkey. It never wears off.
class Visitor : public Behaviour {
public:
    float annoyanceLevel = 0;  ///< 0..1
    std::string visitorName = "Visitor";
    float annoyanceIncreaseOnHit = 0.3f;

    /// Raised after each hit, for whatever shows it.
    Event<> hit;

    void OnHitByObject(ThrowableItem& item, float force);
    void DoAnnoyingAction();
};

}  // namespace tocalune
