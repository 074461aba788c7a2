#pragma once

#include <array>

#include "engine/core/layer.h"

namespace tocalune {

/// Which layers meet one another, in contacts and in triggers alike. All do until they are separated.
class LayerTable {
public:
    void separate(Layer layer, LayerMask others) {
        for (std::size_t i = 0; i < apart_.size(); ++i) {
            const auto other = static_cast<Layer>(i);
            if (!others.has(other)) continue;
            apart_[index(layer)] = apart_[index(layer)].with(other);
            apart_[i] = apart_[i].with(layer);
        }
    }

    bool meet(Layer a, Layer b) const { return !apart_[index(a)].has(b); }

private:
    static std::size_t index(Layer layer) { return static_cast<std::size_t>(layer); }

    std::array<LayerMask, 32> apart_;
};

}  // namespace tocalune
