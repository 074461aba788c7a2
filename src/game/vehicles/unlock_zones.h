#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// A trigger zone that shows one of the hub's unlock buttons while the player stands in it.
class UnlockZone : public Behaviour {
private:
    void onTriggerEnter(Collider& other) final;
    void onTriggerExit(Collider& other) final;
    virtual void showOffer(bool shown) = 0;
};

/// Offers the parked bike.
class BikeforTrigger : public UnlockZone {
public:
    static inline Ref<BikeforTrigger> Instance;

    /// Withdraws the offer after `delay` seconds.
    void Wait(float delay) { callAfter(delay, &BikeforTrigger::DisableBikeObject); }
    void DisableBikeObject() { object().setActive(false); }

private:
    void onCreate() override { Instance = this; }
    void showOffer(bool shown) override;
};

/// Offers the parked car.
class CarTrigger : public UnlockZone {
public:
    static inline Ref<CarTrigger> Instance;

    /// Withdraws the offer after `delay` seconds.
    void Wait(float delay) { callAfter(delay, &CarTrigger::DisableObject); }
    void DisableObject() { object().setActive(false); }

private:
    void onCreate() override { Instance = this; }
    void showOffer(bool shown) override;
};

/// Offers to open the shop's door. Its trigger is the box collider on its own object.
class DoorTrigger : public UnlockZone {
public:
    static inline Ref<DoorTrigger> Instance;

    Ref<Object> Particle;  ///< the hint that draws the player to the door

    /// Withdraws the offer after `delay` seconds.
    void Wait(float delay) { callAfter(delay, &DoorTrigger::DisableCollider); }
    void DisableCollider();

private:
    void onCreate() override { Instance = this; }
    void showOffer(bool shown) override;
};

}  // namespace tocalune
