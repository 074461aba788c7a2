// Eating, throwing and bombs.

#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/shared/pickable_object.h"

namespace tocalune {
namespace {

constexpr float gestureTime = 0.3f;  // seconds from the press to the bite or the release
constexpr float fuseTime = 1.5f;     // seconds
constexpr float blastTime = 0.5f;    // seconds
constexpr float blastForce = 500;
constexpr float blastRadius = 5;  // metres

// Lists the kinds that get originalItemScale back on a throw. A new kind that is resized in the
// hand needs its flag here, or this step leaves it at its size in the hand. The cage is handled
// apart by restoreCage.
bool regainsScaleWhenThrown(const PickableObject& item) {
    return item.IsLighter || item.IsBaseBallBat || item.IsChappoBat || item.IsElectricGun || item.IsGloves ||
           item.IsAxe || item.IsCastet || item.isGun || item.IsCactus || item.IsShocker || item.IsMonkeyGun ||
           item.wearableType != PickableObject::WearableType::None;
}

}  // namespace

// Starts the gesture; the food is consumed gestureTime later in EatItemInHandwait.
void PlayerController::EatItemInHand() {
    _PlayerAnim->setBool("Eat", true);
    callAfter(gestureTime, &PlayerController::EatItemInHandwait);
}

// Looks the food up again, since the hand may have been emptied or refilled during the gesture.
void PlayerController::EatItemInHandwait() {
    const Ref<PickableObject> food = recordInHand();
    if (!food || !food->isEdible) return;

    food->Eat();
    pickableObjectInHand = nullptr;
    heldItem = nullptr;
    eatBtn->setActive(false);
    throwBtn->setActive(false);
    _PlayerAnim->setFloat("ForwardVelocity", 0);
    _PlayerAnim->setBool("Eat", false);
    _PlayerAnim->setBool("Grab", false);
}

void PlayerController::ThrowObjectInHand() {
    _PlayerAnim->setTrigger("Throw");
    _PlayerAnim->setBool("Grab", false);
    callAfter(gestureTime, &PlayerController::ThrowObjectInHandWait);
}

// The second half of the throw, run 0.3 seconds after the press. It takes whatever is in the hand
// by then and does nothing if the hand is empty.
void PlayerController::ThrowObjectInHandWait() {
    const Ref<PickableObject> record = recordInHand();
    if (!record) return;
    Object& item = record->object();

    // A wearable that is on its way to a visitor must not arrive there after all.
    if (record->wearableType != PickableObject::WearableType::None || record->IsWearable) stopTweens(item);
    // Has to come before Throw, so that the flight does not start behind a wall the hand was
    // reaching through.
    keepOnThisSide(item);
    record->Throw(mainCamera->object().forward());
    // HoldItem chooses ThrowitemPositionInHand for an item that still has this flag.
    record->isThrown = false;

    // The fuse starts at the throw, not at the landing.
    if (record->IsBomb) startRoutine(HandleBombExplosion(record));
    if (record->IsBabyMonkeyCage) restoreCage(item);
    // originalItemScale still belongs to this item here, because it changes only when HoldItem
    // takes up another.
    if (regainsScaleWhenThrown(*record)) item.setLocalScale(originalItemScale);
    if (record->IsMonkeyGun) {
        hasMoneyGun = false;
        if (moneyGunButton) moneyGunButton->object().setActive(false);
    }
    showEmptyHand();
    if (const Ref<Gun> gun = item.get<Gun>()) {
        std::erase(gunsInHand, gun);
        // The old index might lie past the end of the shortened list.
        currentGunIndex = 0;
    }
    snapMonkeyModel();
}

// Takes the reference by value because the routine outlives its caller. The bomb may be destroyed
// during the fuse, hence the check after the wait.
Routine PlayerController::HandleBombExplosion(Ref<PickableObject> pickable) {
    co_await seconds(fuseTime);
    if (!pickable) co_return;

    Object& bomb = pickable->object();
    if (pickable->BreakableObj) instantiate(pickable->BreakableObj, bomb);
    // The force acts on the bomb's own body; nothing around it is pushed from here.
    if (pickable->rb) pickable->rb->addExplosionForce(blastForce, bomb.position(), blastRadius);
    // The bomb itself stays for another half second after the blast.
    bomb.destroy(blastTime);
}

}  // namespace tocalune
