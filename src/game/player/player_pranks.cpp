// The money gun, the shocker and the wearables.

#include <algorithm>

#include "engine/core/search.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"
#include "game/shared/item_attachment.h"
#include "game/shared/pickable_object.h"
#include "game/visitors/visitor_script.h"

namespace tocalune {
namespace {

using WearableType = PickableObject::WearableType;

constexpr float wearableRange = 3;        // metres
constexpr float wearableMoveTime = 0.4f;  // seconds
constexpr float wearableTurnTime = 2;     // seconds

// Yields one entry for each matching collider, so a visitor whose object has two colliders in
// range appears twice.
std::vector<Ref<VisitorScript>> visitorsAround(const Object& centre, float range, LayerMask mask) {
    std::vector<Ref<VisitorScript>> visitors;
    for (const Ref<Collider>& collider : overlapSphere(centre.position(), range, mask)) {
        if (const Ref<VisitorScript> visitor = collider->object().get<VisitorScript>()) visitors.push_back(visitor);
    }
    return visitors;
}

// Measures to the position of each object, not to the surface of its collider. The result need not
// be a visitor, which is why ApplyWearable checks for the script.
Ref<Object> nearestAround(const Object& centre, float range, LayerMask mask) {
    const std::vector<Ref<Collider>> found = overlapSphere(centre.position(), range, mask);
    const auto distance = [&centre](const Ref<Collider>& other) { return distanceBetween(centre, other->object()); };
    // min_element on an empty list returns the end, which must not be dereferenced.
    if (found.empty()) return nullptr;
    return (*std::ranges::min_element(found, {}, distance))->object();
}

// Falls back to the visitor's own object when the type has no anchor or the visitor lacks it, so
// the result is never null.
Ref<Object> anchorFor(WearableType type, const VisitorScript& visitor) {
    Ref<Object> anchor;
    if (type == WearableType::Pacifier) anchor = visitor.PacifierAnchor;
    if (type == WearableType::Helmet) anchor = visitor.headAnchor;
    if (type == WearableType::FaceMask) anchor = visitor.faceAnchor;
    return anchor ? anchor : visitor.object();
}

}  // namespace

void PlayerController::OnMoneyGunHoldStart() {
    if (hasMoneyGun) StartVisitorsDance();
}

// Does not ask for the money gun, so the dance also ends if the gun was thrown while the button
// was held.
void PlayerController::OnMoneyGunHoldEnd() {
    StopVisitorsDance();
}

void PlayerController::StartVisitorsDance() {
    for (const auto& visitor : visitorsAround(object(), moneyGunRange, LayerMask::all())) visitor->StartDance();
}

void PlayerController::StopVisitorsDance() {
    for (const auto& visitor : visitorsAround(object(), moneyGunRange, LayerMask::all())) visitor->StopDance();
    // Dancers walk on, and one who has left the range or lost its collider would otherwise never stop.
    for (const auto& visitor : findAll<VisitorScript>()) {
        if (visitor->isDancing) visitor->StopDance();
    }
}

std::vector<Ref<VisitorScript>> PlayerController::DetectVisitorsInRange() const {
    return visitorsAround(object(), moneyGunRange, enemyLayerMask);
}

// The search for someone in range runs only when a shocker is in the hand.
void PlayerController::CheckShockerAutoDetect() {
    const Ref<PickableObject> item = recordInHand();
    shockBtn->object().setActive(item && item->IsShocker && nearestAround(object(), shockRange, enemyLayerMask));
}

void PlayerController::ShockVisitor() {
    for (const auto& visitor : visitorsAround(object(), shockRange, enemyLayerMask)) {
        visitor->Shock();
        logInfo("Visitor Shocked!");
    }
}

// Works out anew which button fits. A helmet near someone offers helmetBtn, any other wearable
// maskBtn; with nobody in range both are hidden.
void PlayerController::CheckWearableAutoDetect() {
    const Ref<PickableObject> item = recordInHand();
    const bool wearable = item && item->IsWearable && item->wearableType != WearableType::None;
    const Ref<Object> visitor = wearable ? nearestAround(object(), wearableRange, enemyLayerMask) : nullptr;

    Ref<Button> offered;
    if (visitor) offered = item->wearableType == WearableType::Helmet ? helmetBtn : maskBtn;
    maskBtn->object().setActive(offered == maskBtn);
    helmetBtn->object().setActive(offered == helmetBtn);
    if (!offered) return;
    // Removing the earlier listener first leaves just one, bound to the latest visitor and item.
    // Otherwise repeated checks would pile up listeners and one press would run them all.
    offered->onClick.remove(this);
    offered->onClick.add(this, &PlayerController::ApplyWearable, visitor, item);
}

// The visitor and the item were bound when the button was offered, so both are checked again at
// the press.
void PlayerController::ApplyWearable(const Ref<Object>& visitorObj, const Ref<PickableObject>& pickable) {
    const Ref<VisitorScript> visitor = visitorObj ? visitorObj->get<VisitorScript>() : nullptr;
    if (!pickableObjectInHand || !visitor || !pickable) return;

    const Ref<Object> wearable = pickableObjectInHand;
    maskBtn->object().setActive(false);
    helmetBtn->object().setActive(false);
    // Taken off the hand so that the player's movements do not carry it along in flight.
    // pickableObjectInHand stays set until finishWearing, so a throw can still stop the tweens.
    wearable->setParent(nullptr);

    const Ref<Object> anchor = anchorFor(pickable->wearableType, *visitor);
    // The target is read once and does not follow a visitor who walks on; finishWearing attaches
    // the item to the anchor itself.
    tweenPosition(*wearable, anchor->position(), wearableMoveTime);
    // The end hangs on the turn because it is the longer tween: the item arrives after 0.4 seconds
    // and is attached after 2.
    tweenRotation(*wearable, anchor->rotation(), wearableTurnTime)
        .onComplete([self = Ref(this), wearable, anchor, visitor] {
            // The player may be gone by the time the tween ends.
            if (self) self->finishWearing(wearable, anchor, visitor);
        });
}

void PlayerController::finishWearing(const Ref<Object>& wearable, const Ref<Object>& anchor,
                                     const Ref<VisitorScript>& visitor) {
    // The visitor or the anchor can vanish during the flight; the item is then released instead of
    // worn.
    if (anchor && visitor) {
        // Saved and set again around attachItem, so that the item keeps the local scale it arrived
        // with.
        const Vec3 scale = wearable->localScale();
        attachItem(*wearable, *anchor);
        wearable->setLocalScale(scale);
        visitor->Celebrate();
    } else {
        releaseItem(*wearable);
    }
    // The player may have taken up something else during the flight, and that must not be cleared
    // from the hand.
    if (pickableObjectInHand == wearable) showEmptyHand();
}

}  // namespace tocalune
