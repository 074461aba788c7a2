/*
 * Counts the fingers and keys on a button, so that overlapping presses raise onPress and onRelease
 * once.
 */
#include "engine/ui/button.h"

namespace tocalune {

void Button::press() {
    if (++holders_ == 1) onPress.raise();
}

void Button::release() {
    if (--holders_ == 0) onRelease.raise();
}

}  // namespace tocalune
