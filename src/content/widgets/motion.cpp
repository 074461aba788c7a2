/*
 * Moves interface objects by real time, so that they keep going while game time stands still.
 */
#include "content/widgets/motion.h"

#include "engine/core/ease.h"

namespace tocalune {

// Applies the first scale at once, so the object is not seen at full size for a frame.
void PopIn::onEnable() {
    shownAt_ = realTime();
    show();
}

void PopIn::onUpdate() {
    show();
}

void PopIn::show() {
    object().setLocalScale(eased(Ease::OutBack, (realTime() - shownAt_ - delay) / duration));
}

void Sway::onCreate() {
    restPosition_ = object().localPosition();
    restRotation_ = object().localRotation();
}

void Sway::onUpdate() {
    // Worked out from the clock and the rest pose, not added up, so it cannot drift.
    const float angle = 2 * pi * (realTime() / reach_.period + reach_.phase);
    if (reach_.shift != Vec2{}) object().setLocalPosition(restPosition_ + Vec3(reach_.shift * std::sin(angle), 0));
    if (reach_.turn != 0) object().setLocalRotation(restRotation_ * euler(0, 0, reach_.turn * std::cos(angle)));
    if (reach_.swell != 0) object().setLocalScale(1 + reach_.swell * std::sin(angle));
}

void Whirl::onUpdate() {
    object().turn(euler(0, 0, speed_ * realDeltaTime()));
}

}  // namespace tocalune
