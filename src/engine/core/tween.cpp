/*
 * Changes values over game time by calling a function with an eased progress. Each tween function
 * captures the starting value and hands a closure to Tweens::add, and Tweens::advance calls it
 * once a frame until the duration has passed or the target is gone. A tween whose target_ is empty
 * counts as finished; stopping and completing both just clear that Ref, and the end of advance
 * removes the entry.
 */
#include "engine/core/tween.h"

#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace tocalune {
namespace {

// Neither blend is held within 0..1, so that an ease can overshoot.
Vec3 along(Vec3 from, Vec3 to, float progress) {
    // With from 0, to 10 and progress 1.1 this gives 11, past the end.
    return from * (1 - progress) + to * progress;
}

Quat along(Quat from, Quat to, float progress) {
    return glm::slerp(from, to, progress);
}

template <class Value>
Tween& tweenPose(Object& object, Object& (Object::*set)(Value), Value from, Value to, float duration) {
    // The closure holds a plain reference to the object, which is sound because the object is also
    // the target, and advance skips a tween whose target has gone.
    return tween(object, duration, [&object, set, from, to](float t) { (object.*set)(along(from, to, t)); });
}

}  // namespace

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tweens::add(const Ref<Referable>& target, float duration, std::function<void(float)> apply) {
    // Each tween has its own allocation, so the returned reference survives growth of the list,
    // though not the tween's removal. Nothing is applied yet, which leaves the caller time to
    // chain ease and the callbacks.
    Tween& added = *tweens_.emplace_back(std::make_unique<Tween>());
    added.target_ = target;
    added.apply_ = std::move(apply);
    added.duration_ = duration;
    added.start_ = GameTime::current().now();
    return added;
}

void Tweens::stop(const Ref<Referable>& target) {
    for (const auto& running : tweens_) {
        // The entry is only marked, not erased, because a callback may call this while advance is
        // going through the list.
        if (running->target_ == target) running->target_ = nullptr;
    }
}

void Tweens::advance() {
    // The count is taken once, so tweens added by callbacks wait for the next advance.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& running = *tweens_[i];
        const Referable* target = running.target_.get();
        if (!target) continue;
        const double elapsed = GameTime::current().now() - running.start_;
        // A duration of 0 is complete at once, so the division below is never reached with it.
        const bool complete = elapsed + timeTolerance >= running.duration_;
        // Cleared before the callbacks, so a finished tween is dropped below whatever they do.
        if (complete) running.target_ = nullptr;
        guarded(typeid(*target), [&] {
            // The last call passes exactly 1 and bypasses the curve, so the value lands on its
            // end.
            running.apply_(complete ? 1 : eased(running.ease_, static_cast<float>(elapsed) / running.duration_));
            if (running.onUpdate_) running.onUpdate_();
            if (complete && running.onComplete_) running.onComplete_();
        });
    }
    std::erase_if(tweens_, [](const auto& running) { return !running->target_; });
}

Tween& tween(const Ref<Referable>& target, float duration, std::function<void(float)> apply) {
    return Tweens::current().add(target, duration, std::move(apply));
}

void stopTweens(const Ref<Referable>& target) {
    Tweens::current().stop(target);
}

Tween& tweenPosition(Object& object, Vec3 to, float duration) {
    return tweenPose(object, &Object::setPosition, object.position(), to, duration);
}

Tween& tweenLocalPosition(Object& object, Vec3 to, float duration) {
    return tweenPose(object, &Object::setLocalPosition, object.localPosition(), to, duration);
}

Tween& tweenRotation(Object& object, Quat to, float duration) {
    return tweenPose(object, &Object::setRotation, object.rotation(), to, duration);
}

Tween& tweenLocalRotation(Object& object, Quat to, float duration) {
    return tweenPose(object, &Object::setLocalRotation, object.localRotation(), to, duration);
}

Tween& tweenScale(Object& object, Vec3 to, float duration) {
    // Value is named rather than deduced, which picks the setter that takes a Vec3.
    return tweenPose<Vec3>(object, &Object::setLocalScale, object.localScale(), to, duration);
}

Tween& tweenSpin(Object& object, Vec3 degrees, float duration) {
    return tween(object, duration, [&object, degrees, from = object.localRotation()](float t) {
        // The angles are scaled before they become a rotation, which keeps full turns: 720 degrees
        // stands at 180 when t is 0.25, where a blend between two rotations would see no turn at
        // all.
        object.setLocalRotation(from * euler(degrees * t));
    });
}

Tween& tweenJump(Object& object, Vec3 to, float height, int jumps, float duration) {
    return tween(object, duration, [&object, to, height, jumps, from = object.position()](float t) {
        // The position within the current jump, from 0 to 1. With 2 jumps, t = 0.25 gives 0.5 and
        // the factor 4 * 0.5 * 0.5 = 1, the full height; t = 0.5 and t = 1 give 0, so the object
        // touches the straight path between jumps and at the end.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        object.setPosition(along(from, to, t) + worldUp * (4 * height * arc * (1 - arc)));
    });
}

}  // namespace tocalune
