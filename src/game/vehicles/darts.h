#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class Outline;
class ParticleSystem;
class RigidBody;

/// A dart that sticks in the board, and returns to its place a while later.
class Darts : public Behaviour {
public:
    Ref<ParticleSystem> CelebrationParticle;

    Routine ResetDart();

private:
    void onStart() override;
    void onContact(const Contact& contact) override;

    Vec3 initialPos;
    Quat initialRot;
    Vec3 initialScale{1};
    Ref<RigidBody> rb;
    Ref<Outline> highlight;
};

}  // namespace tocalune
