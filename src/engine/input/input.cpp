/*
 * Turns queued platform events into a steady state for each frame. beginFrame() delivers fingers
 * and keys first, because the smoothed movement is worked out from the keys. On-screen controls
 * change the state directly, and beginFrame() clears their look and presses, so these last until
 * the next call.
 */
#include "engine/input/input.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/game_time.h"

namespace tocalune {
namespace {

constexpr float axisFollowSpeed = 8;  // full deflections a second

}  // namespace

void Input::releaseAll() {
    // A touch that has not been delivered yet gets no cancel below, so its queued start must go,
    // or it would begin next frame.
    std::erase_if(queuedFingers_, [](const FingerEvent& event) { return event.phase == FingerEvent::Phase::Down; });
    for (const auto& [finger, position] : fingersDown_) queueFinger({FingerEvent::Phase::Cancel, finger, position});
    queuedKeys_.clear();
    keysDown_.reset();
}

void Input::beginFrame() {
    deliverFingers();
    deliverKeys();
    scroll_ = std::exchange(queuedScroll_, 0.0f);
    look_ = {};

    const Vec2 wanted = movement();
    // At 8 a second, an axis takes 0.125 s to go from 0 to 1.
    const float step = axisFollowSpeed * realDeltaTime();
    smoothedMovement_ = {moveTowards(smoothedMovement_.x, wanted.x, step),
                         moveTowards(smoothedMovement_.y, wanted.y, step)};
}

void Input::deliverFingers() {
    using Phase = FingerEvent::Phase;
    fingerEvents_.clear();
    for (const FingerEvent& event : queuedFingers_) {
        const bool begins = event.phase == Phase::Down;
        // Skips a second start for a finger that is down, and a move or end for one that is not,
        // so each touch keeps one start and one end.
        if (begins == fingersDown_.contains(event.finger)) continue;
        if (begins || event.phase == Phase::Move) {
            fingersDown_[event.finger] = event.position;
        } else {
            fingersDown_.erase(event.finger);
        }
        fingerEvents_.push_back(event);
    }
    queuedFingers_.clear();
}

void Input::deliverKeys() {
    keysPressed_.reset();
    screenPresses_.reset();
    for (const auto& [key, down] : queuedKeys_) {
        // A repeated down is not a new press, and a later up in the same queue leaves the press
        // standing.
        if (down && !keysDown_[slot(key)]) keysPressed_.set(slot(key));
        keysDown_.set(slot(key), down);
    }
    queuedKeys_.clear();
}

bool Input::keyHeld(Key key) const {
    return keyboardHeld(key) || (heeds(key) && screenHolds_[slot(key)] > 0);
}

bool Input::keyPressed(Key key) const {
    return keyboardPressed(key) || (heeds(key) && screenPresses_[slot(key)]);
}

void Input::holdKey(Key key) {
    // Tested before the count goes up, so a key that is already held, on screen or keyboard, gets
    // no second press.
    if (!keyHeld(key)) screenPresses_.set(slot(key));
    ++screenHolds_[slot(key)];
}

void Input::releaseKey(Key key) {
    --screenHolds_[slot(key)];
}

Vec2 Input::movement() const {
    const auto either = [this](Key a, Key b) { return keyHeld(a) || keyHeld(b) ? 1.0f : 0.0f; };
    const Vec2 keys{either(Key::D, Key::Right) - either(Key::A, Key::Left),
                    either(Key::W, Key::Up) - either(Key::S, Key::Down)};
    // Stick and keys add up, so 0.6 with D held would be 1.6 and is cut to 1.
    return glm::clamp(stick_ + keys, -1.0f, 1.0f);
}

float Input::rawAxis(std::string_view name) const {
    return blocked() ? 0 : pickAxis(name, movement());
}

float Input::axis(std::string_view name) const {
    return blocked() ? 0 : pickAxis(name, smoothedMovement_);
}

float Input::pickAxis(std::string_view name, Vec2 move) const {
    if (name == "Horizontal") return move.x;
    if (name == "Vertical") return move.y;
    if (name == "Mouse X") return look_.x;
    if (name == "Mouse Y") return look_.y;
    if (name == "Mouse ScrollWheel") return scroll_;
    throw std::invalid_argument("no axis is named " + std::string(name));
}

}  // namespace tocalune
