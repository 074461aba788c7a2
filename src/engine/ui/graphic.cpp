/*
 * Fades a graphic from the alpha it has at the call, leaving the other colour channels alone.
 */
#include "engine/ui/graphic.h"

#include "engine/core/tween.h"

namespace tocalune {

Tween& tweenAlpha(Graphic& graphic, float to, float duration) {
    return tween(graphic, duration, [&graphic, from = graphic.color.a, to](float progress) {
        graphic.color.a = lerp(from, to, progress);
    });
}

}  // namespace tocalune
