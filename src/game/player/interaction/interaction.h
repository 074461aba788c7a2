#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace tocalune {
inline namespace TessarkCharacter {

/// Something that the player can use by aiming at its collider.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    /// Whether anything came of it.
    virtual bool Interact() = 0;
};

/// Something that the player takes by entering its trigger.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual void Collect() = 0;
};

/// An interactable that does whatever the scene binds to it.
class Interactable : public Behaviour, public IInteractable {
public:
    Event<> OnInteract;

    bool Interact() override {
        OnInteract.raise();
        return true;
    }
    void DestroySelf() { object().destroy(); }
};

/// A collectable that does whatever the scene binds to it.
class Collectable : public Behaviour, public ICollectable {
public:
    Event<> OnCollect;

    void Collect() override { OnCollect.raise(); }
    void DestroySelf() { object().destroy(); }
};

}  // namespace TessarkCharacter
}  // namespace tocalune
