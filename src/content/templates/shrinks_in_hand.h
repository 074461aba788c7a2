#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Things are made chunky, so that they can be seen and aimed at. This draws a model smaller while it is in one of
/// the monkey's hands, and lets it grow back afterwards.
class ShrinksInHand : public Behaviour {
public:
    /// `share` is of its full size.
    explicit ShrinksInHand(float share) : share_(share) {}

private:
    void onCreate() override { fullScale_ = object().localScale(); }
    void onLateUpdate() override;

    float share_;
    Vec3 fullScale_;
    float size_ = 1;
};

}  // namespace tocalune
