/*
 * Starts the swing on the first use and refuses later ones, since doorOpen is never reset here.
 */
#include "game/player/interaction/door.h"

namespace tocalune {

bool Door::Interact() {
    if (doorOpen) return false;
    startRoutine(swingOpen());
    doorOpen = true;
    return true;
}

Routine Door::swingOpen() {
    const Quat open = euler(0, object().localEuler().y + (reverse ? -openAngle : openAngle), 0);
    float alpha = 0;
    while (alpha < 1) {
        // Blends from the current rotation, not the first, so the growing alpha closes the gap
        // well before its second is over.
        object().setLocalRotation(nlerp(object().localRotation(), open, alpha));
        alpha += deltaTime();
        co_await endOfFrame();
    }
    destroyComponent();
}

}  // namespace tocalune
