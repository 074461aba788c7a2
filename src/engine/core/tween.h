#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tocalune {

class Object;

/// A change spread over scaled time, from the value at the moment it was made. It ends silently with its target.
/// Set it up in the statement that makes it, and keep no reference.
class Tween {
public:
    Tween& ease(Ease curve);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

private:
    friend class Tweens;

    Ref<Referable> target_;
    std::function<void(float)> apply_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::OutQuad;
    float duration_ = 0;
    double start_ = 0;
};

/// Runs the tweens.
class Tweens : public Current<Tweens> {
public:
    Tween& add(const Ref<Referable>& target, float duration, std::function<void(float)> apply);
    void stop(const Ref<Referable>& target);
    void advance();

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

/// Calls `apply` with the eased progress every frame; it is called only while `target` exists.
Tween& tween(const Ref<Referable>& target, float duration, std::function<void(float)> apply);
/// Ends the target's tweens where they are, without completing them.
void stopTweens(const Ref<Referable>& target);

Tween& tweenPosition(Object& object, Vec3 to, float duration);
Tween& tweenLocalPosition(Object& object, Vec3 to, float duration);
/// The rotations take the shortest way.
Tween& tweenRotation(Object& object, Quat to, float duration);
Tween& tweenLocalRotation(Object& object, Quat to, float duration);
/// Turns about the object's own axes by these angles, full turns included.
Tween& tweenSpin(Object& object, Vec3 degrees, float duration);
Tween& tweenScale(Object& object, Vec3 to, float duration);
/// Moves to `to` in `jumps` arcs of that height.
Tween& tweenJump(Object& object, Vec3 to, float height, int jumps, float duration);

}  // namespace tocalune
