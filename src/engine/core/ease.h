#pragma once

namespace tocalune {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, OutBack };

/// Progress at `t` (held within 0..1): 0 at the start, 1 at the end, beyond 1 where the ease overshoots.
float eased(Ease ease, float t);

}  // namespace tocalune
