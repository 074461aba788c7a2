#pragma once

#include <vector>

namespace tocalune {

/// A smooth curve through keys, flat outside them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;  ///< value per unit of time
    };

    std::vector<Key> keys;  ///< in order of time

    float at(float time) const;
};

}  // namespace tocalune
