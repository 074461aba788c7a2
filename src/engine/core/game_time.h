#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/current.h"

namespace tocalune {

inline constexpr float physicsStep = 0.02f;    ///< seconds of scaled time
inline constexpr double timeTolerance = 1e-6;  ///< seconds; sixty frames of 1/60 s must count as a whole second

/// The run's clocks. Components read them through the free functions below.
class GameTime : public Current<GameTime> {
public:
    void beginFrame(float realElapsed);
    /// Enters the next physics step if one is due; otherwise returns to the frame's own time.
    bool nextPhysicsStep();
    /// How far the frame lies between the last physics step and the next, 0..1.
    float stepFraction() const;

    float delta() const { return inStep_ ? physicsStep : delta_; }
    float realDelta() const { return realDelta_; }
    double now() const { return inStep_ ? stepped_ : now_; }
    double realNow() const { return realNow_; }
    std::int64_t frame() const { return frame_; }
    /// The scale that frames run at: 0 while a TimeHold lives, else the one last set.
    float effectiveScale() const { return holds_.use_count() > 1 ? 0 : scale; }

    float scale = 1;

private:
    friend class TimeHold;

    float delta_ = 0;
    float realDelta_ = 0;
    double now_ = 0;
    double realNow_ = 0;
    double stepped_ = 0;
    std::int64_t frame_ = 0;
    bool inStep_ = false;
    std::shared_ptr<void> holds_ = std::make_shared<char>();
};

/// Keeps scaled time still for as long as it lives, whatever the time scale is set to meanwhile.
class TimeHold {
public:
    TimeHold() : hold_(GameTime::current().holds_) {}

private:
    std::shared_ptr<void> hold_;
};

/// Scaled seconds of this frame; within a physics step, the step.
inline float deltaTime() {
    return GameTime::current().delta();
}
inline float realDeltaTime() {
    return GameTime::current().realDelta();
}
/// Scaled seconds since the run began.
inline float gameTime() {
    return static_cast<float>(GameTime::current().now());
}
inline float realTime() {
    return static_cast<float>(GameTime::current().realNow());
}
inline float timeScale() {
    return GameTime::current().effectiveScale();
}
inline void setTimeScale(float scale) {
    GameTime::current().scale = scale;
}

}  // namespace tocalune
