#include "engine/ui/graphic.h"

#include "engine/core/tween.h"

namespace tocalune {

Tween& tweenColor(Graphic& graphic, Color to, float duration) {
    return tween(graphic, duration,
                 [&graphic, from = graphic.color, to](float progress) { graphic.color = lerp(from, to, progress); });
}

Tween& tweenAlpha(Graphic& graphic, float to, float duration) {
    return tween(graphic, duration, [&graphic, from = graphic.color.a, to](float progress) {
        graphic.color.a = lerp(from, to, progress);
    });
}

}  // namespace tocalune
