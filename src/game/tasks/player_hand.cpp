/*
 * Keeps the player's hand, its buttons and its animation in step when a task gives or takes an
 * item. Giving empties the hand first, then attaches a new copy and records it with the player.
 * Apart from the query for the held item, the hand functions use the player without a check, so
 * callers make sure there is one.
 */
#include "game/tasks/player_hand.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/player_controller.h"
#include "game/shared/item_attachment.h"
#include "game/shared/pickable_object.h"

namespace tocalune {
namespace player_hand {

Ref<Object> item() {
    return PlayerController::Instance ? PlayerController::Instance->pickableObjectInHand : nullptr;
}

Object& give(const Template& recipe, Object& anchor) {
    takeAway();
    Object& gift = instantiate(recipe, anchor.position());
    attachItem(gift, anchor);

    PlayerController& player = *PlayerController::Instance;
    player.pickableObjectInHand = gift;
    player.heldItem = gift;
    const Ref<PickableObject> record = gift.get<PickableObject>();
    // An item without a PickableObject record can be neither thrown nor eaten, so both buttons are
    // hidden for it.
    player.throwBtn->setActive(static_cast<bool>(record));
    player.eatBtn->setActive(record && record->isEdible);
    return gift;
}

void takeAway() {
    PlayerController::Instance->DropItem();
    PlayerController::Instance->showEmptyHand();
}

void setGrab(bool grabbing) {
    PlayerController::Instance->_PlayerAnim->setBool("Grab", grabbing);
}

}  // namespace player_hand

void putOutOfPlay(Object& item) {
    if (const Ref<RigidBody> body = item.get<RigidBody>()) body->setKinematic(true).setUseGravity(false);
    if (const Ref<Collider> collider = item.get<Collider>()) collider->setEnabled(false);
}

}  // namespace tocalune
