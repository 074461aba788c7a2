#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class Animator;

/// Turns an animal on the spot toward a player who is near, and back to its parent's heading afterwards.
class TurnToPlayer : public Behaviour {
public:
    Ref<Object> player;
    float noticeDistance = 7;  ///< metres
    float eagerness = 4;       ///< share of the way that it makes up each second
    /// If set, its float "Turning" is kept at the degrees a second, for the feet.
    Ref<Animator> animator;

private:
    void onUpdate() override;

    float yaw_ = 0;
};

}  // namespace tocalune
