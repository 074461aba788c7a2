/*
 * Raises a visitor's annoyance and caps it at 1: starting from 0, four hits at the default 0.3
 * give 1, not 1.2.
 */
#include "game/visitors/visitor.h"

namespace tocalune {

void Visitor::OnHitByObject(ThrowableItem& /*item*/, float /*force*/) {
    annoyanceLevel = clamp01(annoyanceLevel + annoyanceIncreaseOnHit);
    logInfo("{} was hit! Annoyance now: {:g}", visitorName, annoyanceLevel);
    hit.raise();
}

void Visitor::DoAnnoyingAction() {
    constexpr float increase = 0.2f;
    annoyanceLevel = clamp01(annoyanceLevel + increase);
}

}  // namespace tocalune
