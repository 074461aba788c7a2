/*
 * Maps clamped progress to eased progress with one polynomial per ease.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

namespace tocalune {

float eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;  // peaks ten per cent beyond the end
    t = clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        // At t = 0.5 this is 1 - 0.25 * (0.5 - 0.85), about 1.09: already past the end.
        case Ease::OutBack: return 1 - rest * rest * (rest - overshoot * t);
    }
    return t;
}

}  // namespace tocalune
