/*
 * Evaluates a cubic Hermite curve between the two keys around a time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace tocalune {

float Curve::at(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so the span below is above zero even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = *(next - 1);
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    // The slopes' share vanishes at both keys.
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           span * t * rest * (last.slope * rest - next->slope * t);
}

}  // namespace tocalune
