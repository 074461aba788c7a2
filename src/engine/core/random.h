#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/math.h"

namespace tocalune {

/// A seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 0 up to, but not including, 1.
    float value();
    float range(float low, float high);
    /// Both ends included.
    int between(int low, int high);
    /// 0 to count - 1.
    int index(std::size_t count) { return between(0, static_cast<int>(count) - 1); }
    bool chance(float probability) { return value() < probability; }
    Vec3 insideUnitSphere();

    template <class List>
    const auto& pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return std::data(list)[index(std::size(list))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The run's one generator. Scenery and models, which must look the same every time, use a Random of their own.
Random& random();

}  // namespace tocalune
