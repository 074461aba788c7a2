#pragma once

#include "engine/core/ref.h"

namespace tocalune {

class Object;

/// A part of an object. It is created when its object is first active, and runs while it is enabled and its
/// object is active. Constructors only set defaults: there is no object yet.
class Component : public Referable {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between onEnable and onDisable.
    bool running() const { return running_; }

    /// Removes this component alone, at the end of the frame in which `delay` scaled seconds have passed.
    void destroyComponent(float delay = 0);

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// The object's world pose has changed since it was last read. Only take note: the hierarchy is in mid-change.
    virtual void onMoved() {}
    /// The object's layer has changed, or the parent of the object or of one above it. Only take note.
    virtual void onRearranged() {}

private:
    friend class Behaviour;
    friend class Object;
    friend class World;

    /// Makes the callbacks that bring this component in line with its own switch and its object's activity.
    void settle();
    void retire();
    virtual void enlist() {}
    virtual void objectDeactivated() {}

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool retired_ = false;
};

}  // namespace tocalune
