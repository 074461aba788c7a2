/*
 * Animates an image's fill, starting from the amount it has at the call.
 */
#include "engine/ui/image.h"

#include "engine/core/tween.h"

namespace tocalune {

Tween& tweenFill(Image& image, float to, float duration) {
    return tween(image, duration, [&image, from = image.fillAmount, to](float progress) {
        image.fillAmount = lerp(from, to, progress);
    });
}

}  // namespace tocalune
