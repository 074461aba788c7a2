/*
 * Turns touches into stick, look and key input. The stick follows one finger from down to up and
 * measures from where it landed; the look area passes on every drag; the key holder follows its
 * button's events.
 */
#include "engine/ui/touch_controls.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace tocalune {

void TouchStick::onPointerDown(const Pointer& pointer) {
    // A second finger is ignored until the first is lifted.
    if (finger_) return;
    finger_ = pointer.id;
    origin_ = pointer.position;
    base->setLocalPosition(Vec3(origin_ - uiFrame(object()).centre(), 0));
}

void TouchStick::onPointerDrag(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    const Vec2 deflection = (pointer.position - origin_) / reach;
    // With a reach of 70, a drag of 35 gives 0.5, and one of 105 is cut from 1.5 to 1.
    deflect(deflection / std::max(glm::length(deflection), 1.0f));
}

void TouchStick::onPointerUp(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    finger_.reset();
    base->setLocalPosition({});
    deflect({});
}

void TouchStick::deflect(Vec2 deflection) {
    knob->setLocalPosition(Vec3(deflection * reach, 0));
    // The dead zone only mutes the input; the knob still moves.
    input().setStick(glm::length(deflection) > deadZone ? deflection : Vec2(0));
}

void LookArea::onPointerDrag(const Pointer& pointer) {
    input().addLook(pointer.delta * axisPerCanvasUnit);
}

void KeyHolder::onCreate() {
    const Ref<Button> button = object().get<Button>();
    button->onPress.add(this, &KeyHolder::hold, true);
    button->onRelease.add(this, &KeyHolder::hold, false);
}

void KeyHolder::hold(bool held) {
    // Disabling after a release, or the reverse, must not release the key twice.
    if (std::exchange(held_, held) == held) return;
    if (held) {
        input().holdKey(key_);
    } else {
        input().releaseKey(key_);
    }
}

}  // namespace tocalune
