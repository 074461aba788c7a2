#pragma once

#include <memory>

#include "engine/core/layer_table.h"

namespace tocalune {

class Simulation;

/// The physics of a run, as the frame drives it.
class Physics {
public:
    explicit Physics(const LayerTable& layers);
    ~Physics();

    /// Puts each body's object where the body really is, for the components' part of a step.
    void beginStep();
    /// Simulates one step, then reports its trigger entries, exits and contacts.
    void finishStep();
    /// Shows the bodies that fraction of the way through their last step.
    void interpolate(float fraction);

private:
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace tocalune
