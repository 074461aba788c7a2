#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class ParticleSystem;

/// On the bicycle: ends the ride at the finish or in the pond, and lets the bicycle come to rest.
class RideReferee : public Behaviour {
public:
    Ref<Object> controls;  ///< hidden once the ride has ended
    Ref<Object> successPanel;
    Ref<Object> failPanel;
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> splash;

    void giveUp() { end(failPanel, 0); }

private:
    void onTriggerEnter(Collider& other) override;
    void onPhysicsStep() override;

    void end(const Ref<Object>& panel, float delay);
    Routine show(Ref<Object> panel, float delay);

    bool ended_ = false;
};

}  // namespace tocalune
