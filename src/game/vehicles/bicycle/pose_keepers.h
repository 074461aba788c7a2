#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Remembers the pose that its object started in.
class PoseKeeper : public Behaviour {
public:
    Vec3 currentPlayerPosition;
    Quat currentPlayerRotation;

private:
    void onStart() override;
};

/// Returns the bicycle to its first pose when the hub asks for a respawn and has one left.
class Player_Handler : public PoseKeeper {
public:
    static inline Ref<Player_Handler> Instance;

private:
    void onCreate() override { Instance = this; }
    void onUpdate() override;
};

/// Notices the track's jumps.
class PlayerHandler : public PoseKeeper {
public:
    static inline Ref<PlayerHandler> Instance;

    /// Called a second after each jump; there is no text to hide.
    void JumpTextDeactivation() {}

private:
    void onCreate() override { Instance = this; }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tocalune
