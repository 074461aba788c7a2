/*
 * Each frame covers speed * deltaTime of the remaining way, so steps shrink near the target: at
 * speed 5, 0.02 seconds cover a tenth.
 */
#include "game/player/cameras/cam_follow.h"

#include "engine/core/tween.h"

namespace tocalune {

void camFollow::RotateCamera(Quat rotation, float delay) {
    tweenRotation(object(), rotation, delay);
}

void camFollow::onUpdate() {
    if (!playercContainer) return;
    object().setPosition(lerp(object().position(), playercContainer->position() + offset, speed * deltaTime()));
}

}  // namespace tocalune
