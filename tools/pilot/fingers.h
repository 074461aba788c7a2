#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "pilot/stage.h"

namespace tocalune::pilot {

/// One finger, on the screen for as long as this lives.
class Touch {
public:
    explicit Touch(Vec2 pixel);
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;
    ~Touch();

    /// From where it came down.
    void moveBy(Vec2 pixels);

private:
    void report(FingerEvent::Phase phase) const;

    int finger_;
    Vec2 start_;
    Vec2 position_;
};

/// A thumb on the on-screen stick.
class StickTouch {
public:
    explicit StickTouch(const Object& stick);

    /// Each axis within -1..1.
    void push(Vec2 deflection) { touch_.moveBy(deflection * reach_); }

private:
    Touch touch_;
    float reach_;  ///< pixels at full deflection
};

/// Works the controls as a player's hands do.
class Fingers {
public:
    explicit Fingers(Stage& stage) : stage_(stage) {}

    void tap(const std::string& name);
    void hold(const std::string& name);
    void release(const std::string& name);
    void pressKey(Key key, float seconds);
    void pushStick(Vec2 deflection, float seconds);
    /// Draws a finger across the screen in that many frames.
    void drag(Vec2 from, Vec2 by, int frames);

    /// Waits for the control, and fails if it stays hidden, off screen or covered.
    Object& awaitControl(const std::string& name);
    /// Waits a while for the condition, closing any interstitial or app-open ad that stands in its way.
    bool awaitPastAds(const std::function<bool()>& condition);
    /// Plays every full-screen ad to its end, and closes it.
    void closeAds();

private:
    void closeAd();

    Stage& stage_;
    std::map<std::string, Touch> held_;
};

}  // namespace tocalune::pilot
