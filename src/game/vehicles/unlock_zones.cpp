/*
 * Shows an unlock button when the player enters a zone and hides it on leaving; the base class
 * filters by tag, and each subclass picks its button.
 */
#include "game/vehicles/unlock_zones.h"

#include "engine/physics/collider.h"
#include "game/player/ui_manager.h"

namespace tocalune {

void UnlockZone::onTriggerEnter(Collider& other) {
    if (other.object().tag == "Player") showOffer(true);
}

void UnlockZone::onTriggerExit(Collider& other) {
    if (other.object().tag == "Player") showOffer(false);
}

void BikeforTrigger::showOffer(bool shown) {
    UI_Manager::Instance->UnlockBikeButton->setActive(shown);
}

void CarTrigger::showOffer(bool shown) {
    UI_Manager::Instance->UnlockCarButton->setActive(shown);
}

void DoorTrigger::showOffer(bool shown) {
    UI_Manager::Instance->UnlockDoorButton->setActive(shown);
    // The hint gives way to the button and returns when the player leaves.
    Particle->setActive(!shown);
}

void DoorTrigger::DisableCollider() {
    // Only the collider and the hint go off; the door's object stays active, unlike the bike's and
    // the car's.
    object().get<BoxCollider>()->setEnabled(false);
    Particle->setActive(false);
}

}  // namespace tocalune
