/*
 * Drives a component through its callbacks: the switches change flags, and settle() compares the
 * state they call for with the present one.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace tocalune {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) settle();
}

void Component::destroyComponent(float delay) {
    world().doomedComponents_.push_back({this, GameTime::current().now() + delay});
}

// Each callback may switch anything, this component too, so every step starts from the state as it then is.
void Component::settle() {
    if (world().buildDepth_ > 0) {
        // While a build is under way no callback is made; the component is queued instead.
        world().heldBack_.emplace_back(this);
        return;
    }
    if (!created_ && !retired_ && object_->active_ && !object_->stillborn_) {
        // Set before onCreate(), so a settle() from inside it cannot create twice.
        created_ = true;
        enlist();
        // The old value is put back afterwards, so a nested creation does not clear the flag
        // early.
        const bool wasCreating = std::exchange(object_->creating_, true);
        guarded(typeid(*this), [this] { onCreate(); });
        object_->creating_ = wasCreating;
    }
    const bool shouldRun = created_ && !retired_ && enabled_ && object_->active_;
    if (shouldRun == running_) return;
    running_ = shouldRun;
    guarded(typeid(*this), [this] { running_ ? onEnable() : onDisable(); });
}

void Component::retire() {
    if (std::exchange(retired_, true)) return;
    // With retired_ set this turns a running component off, so onDisable() precedes onDestroy().
    settle();
    if (created_) guarded(typeid(*this), [this] { onDestroy(); });
}

}  // namespace tocalune
