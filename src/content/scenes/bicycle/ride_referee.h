#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class BicycleController;
class ParticleSystem;

/// On the bicycle: ends the ride at the finish or in the pond, and begins it again.
class RideReferee : public Behaviour {
public:
    Ref<BicycleController> controller;
    Ref<Object> controls;  ///< hidden once the ride has ended
    Ref<Object> successPanel;
    Ref<Object> failPanel;
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> splash;

    void giveUp() { end(failPanel, 0); }
    /// From the start of the track.
    void restart();

private:
    void onTriggerEnter(Collider& other) override;

    void end(const Ref<Object>& panel, float delay);
    /// Holds the bicycle and, after the delay, shows the panel, until the controls are back.
    Routine standStill(Ref<Object> panel, float delay);
};

}  // namespace tocalune
