#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Puts a loose thing back where it started, once it has been astray for a while.
class ComesHome : public Behaviour {
public:
    using IsAstray = bool (*)(const Object& thing, Vec3 home);

    /// `patience` is in seconds, and should outlast any flight.
    ComesHome(IsAstray isAstray, float patience) : isAstray_(isAstray), patience_(patience) {}

private:
    void onStart() override { home_ = object().position(); }
    void onUpdate() override;

    IsAstray isAstray_;
    float patience_;
    Vec3 home_;
    float astrayFor_ = 0;  ///< seconds
};

}  // namespace tocalune
