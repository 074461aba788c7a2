/*
 * Advances the registered animators in three complete passes, so that event handlers and limb
 * goals meet figures that are all posed already.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"

namespace tocalune {

void Animation::advance() {
    animators_.forEach([elapsed = deltaTime()](Animator& animator) { animator.advance(elapsed); });
    animators_.forEach([](Animator& animator) { animator.announceEvents(); });
    animators_.forEach([](Animator& animator) { animator.solveInverseKinematics(); });
}

}  // namespace tocalune
