/*
 * Advances the frame clocks, then lets physics catch up in fixed steps.
 */
#include "engine/core/game_time.h"

#include "engine/core/math.h"

namespace tocalune {

void GameTime::beginFrame(float realElapsed) {
    ++frame_;
    realDelta_ = realElapsed;
    delta_ = realElapsed * effectiveScale();
    realNow_ += realDelta_;
    now_ += delta_;
}

bool GameTime::nextPhysicsStep() {
    // With now_ at 0.05, steps end at 0.02 and 0.04; the third call returns false and
    // stepFraction() is 0.5.
    inStep_ = stepped_ + physicsStep <= now_ + timeTolerance;
    if (inStep_) stepped_ += physicsStep;
    return inStep_;
}

float GameTime::stepFraction() const {
    return clamp01(static_cast<float>(now_ - stepped_) / physicsStep);
}

}  // namespace tocalune
