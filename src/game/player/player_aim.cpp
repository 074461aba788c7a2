// Aiming through the cross-hair, the fill bar, and taking what is aimed at.

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/outline.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/shared/pickable_object.h"

namespace tocalune {
namespace {

using WearableType = PickableObject::WearableType;

constexpr float specialPickupDelay = 0.01f;  // seconds

bool isSpecialWeapon(const PickableObject& item) {
    return item.isThrown || item.IsElectricGun || item.IsGloves || item.IsAxe || item.IsCastet || item.IsCactus ||
           item.IsShocker;
}

// IsWearable and wearableType are separate fields: this one decides whether the fill bar is used,
// the other whether TakeInHand treats the item as special.
bool needsFillBar(const PickableObject& item) {
    return isSpecialWeapon(item) || item.IsWearable;
}

bool isSpecial(const PickableObject& item) {
    return isSpecialWeapon(item) || item.wearableType != WearableType::None;
}

bool isGrabbedWhenPlain(const PickableObject& item) {
    return item.isEdible || item.IsKey || item.IsDart || item.IsKnife || item.IsBaseBallBat || item.IsChappoBat ||
           item.IsLighter || item.IsMonkeyGun || item.IsBabyMonkeyCage || item.isPoo;
}

bool isGrabbedWhenSpecial(const PickableObject& item) {
    return item.isEdible || item.IsElectricGun || item.IsCastet || item.IsCactus || item.IsShocker || item.IsAxe ||
           item.wearableType == WearableType::Pacifier;
}

// Gives null both for no object and for one without a record, so callers need a single test.
Ref<PickableObject> recordOf(const Ref<Object>& object) {
    return object ? object->get<PickableObject>() : nullptr;
}

}  // namespace

void PlayerController::FindPickableItems() {
    const auto hit = rayCast(mainCamera->centreRay(), pickableItemDistance, pickableItemMask);
    if (!hit) {
        clearAim();
        return;
    }
    hitObject = hit->object();
    if (const Ref<PickableObject> item = recordOf(hitObject)) offer(*item);
}

// Runs after FindPickableItems and overwrites its hitObject on a hit; a miss leaves that result
// alone. With the longer reach of the two, it can set hitObject to something that was not offered.
void PlayerController::FindDamageReceiver() {
    if (const auto hit = rayCast(mainCamera->centreRay(), damageReceiverDistance, pickableItemMask)) {
        hitObject = hit->object();
    }
}

void PlayerController::offer(const PickableObject& item) {
    if (const Ref<Outline> outline = item.object().get<Outline>()) outline->highlighted = true;
    // Relies on hitObject, which the caller must have set to this item's object.
    PickableItemCheckDelegate();

    // An ordinary gun fills the bar only for an empty hand and only until the bar is full; after
    // that it gets the pick button.
    const bool earnsGun = item.isGun && !pickableObjectInHand && fillBar->fillAmount < 1;
    if (earnsGun || needsFillBar(item)) {
        isFilling = true;
    } else {
        pickBtn->setActive(true);
    }
}

// The action delegate stays subscribed. That does no harm to an empty aim, since TakeInHand looks
// at hitObject again and returns when it is null.
void PlayerController::clearAim() {
    isFilling = false;
    currentFill = 0;
    fillBar->fillAmount = 0;
    if (fillBarObject) fillBarObject->setActive(false);
    pickBtn->setActive(false);
    hitObject = nullptr;
    Outline::switchAllOff();
}

void PlayerController::SubscribeActionDelegate(ActionDelegate handler) {
    actionDelegate = std::move(handler);
}

void PlayerController::PickableItemCheckDelegate() {
    // Captures the player rather than the item, so the button takes what is aimed at when it is
    // pressed.
    if (recordOf(hitObject)) SubscribeActionDelegate([this] { TakeInHand(); });
}

void PlayerController::OnActionButtonClicked() {
    if (actionDelegate) actionDelegate();
}

void PlayerController::CallPawHitDelegate() {
    if (pawHitDelegate) pawHitDelegate();
}

void PlayerController::RewardeFillbar() {
    if (!fillBar) return;
    // With a fillTime of 2, a frame of 0.02 s adds 0.01, so the bar takes 100 such frames. The
    // last may overshoot 1, hence the clamp below.
    currentFill += deltaTime() / fillTime;
    fillBar->fillAmount = clamp01(currentFill);
    isFilling = fillBar->fillAmount < 1;
    if (fillBarObject) fillBarObject->setActive(isFilling);
    if (isFilling) return;

    // Only the counter restarts. fillAmount stays at 1 until the aim is lost, which keeps offer()
    // from starting the bar again for an ordinary gun still under the cross-hair.
    currentFill = 0;
    const Ref<PickableObject> item = recordOf(hitObject);
    if (!item) return;
    // Tested first because an electric gun also passes needsFillBar and would otherwise be taken
    // without asking for the reward.
    if (item->isGun || item->IsElectricGun) {
        showad();
    } else if (needsFillBar(*item)) {
        OnActionButtonClicked();
    }
}

void PlayerController::showad() {
    // The gun is noted now because hitObject may have changed by the time the reward arrives.
    PendingGunReward = hitObject ? hitObject->getInChildren<Gun>() : nullptr;
    requestReward(RewardCode::GunPickup);
}

void PlayerController::TakeInHand() {
    const Ref<PickableObject> item = recordOf(hitObject);
    // Checked again here, since the delegate outlives the aim that subscribed it. A full hand
    // takes nothing more.
    if (!item || pickableObjectInHand) return;
    if (isSpecial(*item)) {
        takeSpecialItem(item->object());
    } else {
        takePlainItem(*item);
    }
}

void PlayerController::takePlainItem(const PickableObject& item) {
    HoldItem(item.object());
    pickBtn->setActive(false);
    throwBtn->setActive(true);
    if (item.isEdible) eatBtn->setActive(true);
    if (isGrabbedWhenPlain(item)) {
        // Other plain items keep their badge, whereas DelayedPickup hides it for each item it
        // takes.
        item.hideBadge();
        _PlayerAnim->setBool("Grab", true);
    }
}

void PlayerController::takeSpecialItem(Object& item) {
    // The pickup goes ahead whether or not an advertisement is shown.
    if (remoteSwitch(&RemoteValues::IsOtherAds) && Ads_Manager::instance) Ads_Manager::instance->ShowInterstitial();
    startRoutine(DelayedPickup(item));
}

// Takes the handle by value, so the suspended routine owns its copy. The record is looked up after
// the wait because the item may have gone in the meantime.
Routine PlayerController::DelayedPickup(Ref<Object> item) {
    co_await seconds(specialPickupDelay);
    const Ref<PickableObject> record = recordOf(item);
    if (!record) co_return;

    record->hideBadge();
    HoldItem(*item);
    pickBtn->setActive(false);
    throwBtn->setActive(true);
    if (record->isEdible) eatBtn->setActive(true);
    if (record->IsElectricGun) {
        // An electric gun swaps the punch button for the shoot button.
        shootBtn->object().setActive(true);
        PounchButton->setActive(false);
    }
    if (isGrabbedWhenSpecial(*record)) _PlayerAnim->setBool("Grab", true);
}

}  // namespace tocalune
