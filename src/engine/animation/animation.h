#pragma once

#include "engine/core/current.h"
#include "engine/core/roster.h"

namespace tocalune {

class Animator;

/// Runs the animators.
class Animation : public Current<Animation> {
public:
    /// Poses every figure, then announces the events that were passed, then bends limbs toward their goals.
    void advance();

private:
    friend class Animator;

    Roster<Animator> animators_;
};

inline Animation& animation() {
    return Animation::current();
}

}  // namespace tocalune
