#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tocalune {

inline constexpr int sampleRate = 44100;  ///< samples a second

/// One channel of sound, each sample within -1..1.
using Samples = std::vector<float>;

/// A named sound. It holds only the recipe for its samples, so it costs nothing until a sound card wants them.
struct AudioClip {
    std::string name;
    float length = 0;                     ///< seconds
    std::function<Samples()> synthesise;  ///< may be called on any thread
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace tocalune
