#pragma once

#include <cstdint>
#include <initializer_list>

namespace tocalune {

/// One of 32 groups of objects. The engine knows two; the game names the rest.
enum class Layer : std::uint8_t {
    Default = 0,
    Zone = 1,  ///< trigger zones, which queries leave out unless asked
};

/// A set of layers; empty by default.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= bit(layer);
    }

    static constexpr LayerMask all() { return fromBits(~0U); }
    /// What a query sees when it is given no mask.
    static constexpr LayerMask standard() { return all().without(Layer::Zone); }

    constexpr LayerMask with(Layer layer) const { return fromBits(bits_ | bit(layer)); }
    constexpr LayerMask without(Layer layer) const { return fromBits(bits_ & ~bit(layer)); }
    constexpr bool has(Layer layer) const { return (bits_ & bit(layer)) != 0; }
    constexpr std::uint32_t bits() const { return bits_; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t bit(Layer layer) { return 1U << static_cast<unsigned>(layer); }
    static constexpr LayerMask fromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace tocalune
