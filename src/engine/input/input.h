#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace tocalune {

/// Something that one finger, or the mouse, did.
struct FingerEvent {
    /// `Cancel` ends a touch that must not count as a tap.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int finger = 0;  ///< tells apart the fingers that are down together
    Vec2 position;   ///< pixels from the screen's bottom left
};

struct Cursor {
    bool locked = false;
    bool visible = true;
};

/// Fingers, keys, and the touch-controls layer that turns them into named axes.
class Input : public Current<Input> {
public:
    // What the platform reports. It takes effect at the start of the next frame.

    void queueFinger(const FingerEvent& event) { queuedFingers_.push_back(event); }
    void queueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }
    void queueScroll(float notches) { queuedScroll_ += notches; }
    /// Cancels every touch and lets go of every key.
    void releaseAll();

    void beginFrame();

    // What components read.

    /// This frame's events in order. Every touch has one `Down`, and ends with one `Up` or `Cancel`.
    const std::vector<FingerEvent>& fingerEvents() const { return fingerEvents_; }
    bool keyHeld(Key key) const;
    /// Whether it went down this frame, even if it is up again.
    bool keyPressed(Key key) const;
    /// The same two without the on-screen buttons, for the buttons' own use.
    bool keyboardHeld(Key key) const { return heeds(key) && keysDown_[slot(key)]; }
    bool keyboardPressed(Key key) const { return heeds(key) && keysPressed_[slot(key)]; }

    /// "Horizontal" and "Vertical" (-1..1) are the stick, WASD and the arrows; "Mouse X" and "Mouse Y" are this
    /// frame's drag on the look area; "Mouse ScrollWheel" is this frame's scrolling. Any other name throws.
    float rawAxis(std::string_view name) const;
    /// The same, but the stick's two axes take a moment to follow.
    float axis(std::string_view name) const;

    // What on-screen controls do. It takes effect at once.

    void setStick(Vec2 deflection) { stick_ = deflection; }
    void addLook(Vec2 amount) { look_ += amount; }
    /// Each hold must be matched by one release.
    void holdKey(Key key);
    void releaseKey(Key key);

    bool blocked() const { return blocks_.use_count() > 1; }

    Cursor cursor;

private:
    friend class InputBlock;

    struct KeyEvent {
        Key key;
        bool down;
    };

    static std::size_t slot(Key key) { return static_cast<std::size_t>(key); }
    bool heeds(Key key) const { return key != Key::None && !blocked(); }
    void deliverFingers();
    void deliverKeys();
    Vec2 movement() const;
    float pickAxis(std::string_view name, Vec2 move) const;

    std::vector<FingerEvent> queuedFingers_;
    std::vector<KeyEvent> queuedKeys_;
    float queuedScroll_ = 0;

    std::vector<FingerEvent> fingerEvents_;
    std::map<int, Vec2> fingersDown_;
    std::bitset<keyCount> keysDown_;
    std::bitset<keyCount> keysPressed_;
    std::array<int, keyCount> screenHolds_{};
    std::bitset<keyCount> screenPresses_;

    Vec2 stick_;
    Vec2 smoothedMovement_;
    Vec2 look_;
    float scroll_ = 0;
    std::shared_ptr<void> blocks_ = std::make_shared<char>();
};

inline Input& input() {
    return Input::current();
}

/// Cancels the touches in progress, and makes every key and axis read as idle for as long as it lives. New touches
/// are still delivered: whoever blocks the game covers the screen, and takes them. Nor does the game hear of the
/// window's focus meanwhile.
class InputBlock {
public:
    InputBlock() : block_(input().blocks_) { input().releaseAll(); }

private:
    std::shared_ptr<void> block_;
};

}  // namespace tocalune
