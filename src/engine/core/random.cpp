/*
 * Draws all numbers from one 64-bit state that moves on with each draw, so the order of calls
 * decides the results.
 */
#include "engine/core/random.h"

namespace tocalune {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // give 1.
    return static_cast<float>(next() >> 40) / (1 << 24);
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits so that the full int range does not overflow; 2 to 4 gives 3 choices.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

Vec3 Random::insideUnitSphere() {
    while (true) {
        const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace tocalune
