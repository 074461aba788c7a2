/*
 * Turns the object each frame by speed times the frame time, one chosen axis after another.
 */
#include "game/player/props/rotation.h"

namespace tocalune {

void Rotation::onUpdate() {
    const float degrees = speed * deltaTime();
    if (x) object().turn(angleAxis(degrees, worldRight));
    if (y) object().turn(angleAxis(degrees, worldUp));
    if (z) object().turn(angleAxis(degrees, worldForward));
}

}  // namespace tocalune
