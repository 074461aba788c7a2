// Where and at what scale each kind of item is held, and letting go of it.

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries.h"
#include "engine/ui/button.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/shared/fruit_item.h"
#include "game/shared/item_attachment.h"
#include "game/shared/layers.h"
#include "game/shared/pickable_object.h"
#include "game/tasks/baby_monkey_interaction.h"

namespace tocalune {
namespace {

using Player = PlayerController;

// AtOnce sets the scale before the item is attached to its anchor; Gradually starts a tween of
// resizeTime once it hangs there.
enum class Resize { AtOnce, Gradually };

// One row of the tables below: the key to match, where to hold the item and how large. The anchor
// is a pointer to a member, so the rows can be constants while the object itself is read from the
// player at the moment of holding.
struct Hold {
    std::string_view key;
    Ref<Object> Player::*anchor;
    std::optional<float> scale = {};  ///< without one, the item keeps its own
    Resize resize = Resize::AtOnce;
};

constexpr float resizeTime = 0.3f;  // seconds
constexpr float moneyGunScale = 0.4f;
constexpr float wallClearance = 0.25f;  // metres
constexpr std::string_view cageName = "BabyMonkeyCage";

// Matched by the item's tag, unlike the other guns, which go by name.
constexpr Hold electricGunHold{"ElectricGun", &Player::GunSpacePositionInHand, 0.4f};
// The fallback for a gun that no row names. It has no scale, so such a gun keeps its own.
constexpr Hold otherGunHold{"", &Player::gunPositionInHand};

// A key only has to occur somewhere in the name, and the first match wins. A gun named "Gun 10"
// would therefore take the "Gun 1" row unless a row of its own stood before it.
constexpr Hold holdsByGunName[] = {
    {"Gun 1", &Player::gunPositionInHand},        {"Gun 2", &Player::gunPositionInHand1, 0.25f},
    {"Gun 3", &Player::gunPositionInHand2, 0.4f}, {"Gun 4", &Player::gunPositionInHand3, 0.7f},
    {"Gun 5", &Player::gunPositionInHand4, 0.7f},
};

// These keys are compared whole with fruitType, so "Soda1" cannot fall into the "Soda" row and the
// order does not matter.
constexpr Hold holdsByFruitType[] = {
    {"BearBottle", &Player::BearBottlePositionInHand, 0.5f},
    {"Soda1", &Player::SodaPositionInHand, 0.5f},
    {"Soda2", &Player::SodaPositionInHand, 0.5f},
    {"Soda", &Player::SodaPositionInHand, 0.5f},
    {"Orange", &Player::orangePositionInHand, 0.2f},
    {"Apple", &Player::applePositionInHand, 0.18f},
    {"Banana", &Player::bananaPositionInHand, 0.25f},
    {"Coconut", &Player::coconutPositionInHand, 0.8f},
    {"PineApple", &Player::PineApplePositionInHand, 0.005f},
    {"CoffeeCup", &Player::CoffeaPositionInHand, 0.8f},
};

// Searched by substring with regard to case, first match wins. "BabyMonkeyCage" contains "key" but
// not "Key", so it passes the Key row and reaches its own. A new key that contains an existing one
// must stand before it.
constexpr Hold holdsByName[] = {
    {"GlassesPick", &Player::glassesPositionInHand, 0.7f, Resize::Gradually},
    {"WaterBottle", &Player::waterBottlePositionInHand, 0.7f, Resize::Gradually},
    {"Camera", &Player::cameraPositionInHand, 0.7f, Resize::Gradually},
    {"CapPick", &Player::capPositionInHand, 1.0f},
    {"Key", &Player::KeyPositionInHand, 0.8f},
    {"Poo", &Player::PooPositionInHand, 0.8f},
    {"Dart", &Player::IsDartPositionInHand, 0.8f},
    {"IsBoomb", &Player::IsBoombPositionInHand, 0.3f},
    {"Knife", &Player::IsKnifePositionInHand, 0.45f},
    {"ChappoBatlBat", &Player::IsIsChappoBatPositionInHand, 0.3f},
    {"BaseBall Bat", &Player::IsBaseBallBatPositionInHand, 0.35f},
    {"Lighter", &Player::IsLighterBatPositionInHand, 0.7f},
    {cageName, &Player::BabyMonkeyCageHandPosition, 0.1f},
    {"GloveHand", &Player::IsGlovePositionInHand, 0.6f},
    {"Axe", &Player::IsAxePositionInHand, 0.25f},
    {"Castet", &Player::IsCastetPositionInHand, 0.4f},
    {"Cactus", &Player::IsCactusPositionInHand, 0.7f},
    {"Shocker", &Player::IsShockerPositionInHand, 0.5f},
    {"FaceMask", &Player::IsFaceMaskPositionInHand, 0.8f},
    {"MotoHelmet", &Player::IsHalmetPositionInHand, 0.8f},
    {"Pacifier", &Player::IsPacifierPositionInHand, 0.6f},
};

// Returns a pointer into the table, or null if no key occurs in the name.
const Hold* firstNamedIn(std::span<const Hold> holds, std::string_view name) {
    for (const Hold& hold : holds) {
        if (name.find(hold.key) != std::string_view::npos) return &hold;
    }
    return nullptr;
}

/// The row for this kind of item, if the tables have one.
const Hold* holdFor(const Object& item) {
    // Tested before the Gun component, so that an electric gun which also has one still gets this
    // row.
    if (item.tag == electricGunHold.key) return &electricGunHold;
    if (item.get<Gun>()) {
        const Hold* named = firstNamedIn(holdsByGunName, item.name);
        return named ? named : &otherGunHold;
    }
    if (const Ref<FruitItem> fruit = item.get<FruitItem>()) {
        for (const Hold& hold : holdsByFruitType) {
            if (hold.key == fruit->fruitType) return &hold;
        }
        // A fruit of an unlisted type is not tried by name; it goes to the default anchor at its
        // own scale.
        return nullptr;
    }
    return item.get<PickableObject>() ? firstNamedIn(holdsByName, item.name) : nullptr;
}

// Does nothing if there is no baby in the cage or it lacks the component.
void allowFeeding(bool allowed) {
    const Ref<Object> baby = UI_Manager::Instance->BabyMonkeyInCage;
    if (const auto feeding = baby ? baby->get<BabyMonkeyInteraction>() : nullptr) feeding->setEnabled(allowed);
}

}  // namespace

// Lets go of the previous item first, because heldItem and originalItemScale can describe just one
// item at a time.
void PlayerController::HoldItem(Object& item) {
    DropItem();
    // A tween still running on the item would go on changing the pose or scale that is set below.
    stopTweens(item);
    heldItem = item;
    // Must be read before any scaling below; restoreCage and ThrowObjectInHandWait give this scale
    // back.
    originalItemScale = item.localScale();

    // The anchor is settled by rising precedence: this default, then the one for a thrown item,
    // then the money gun's, and last the table row's.
    Ref<Object> anchor = itemPositionInHand;
    if (const Ref<PickableObject> record = item.get<PickableObject>()) {
        record->cancelCalls(&PickableObject::Delay);
        if (record->isThrown) anchor = ThrowitemPositionInHand;
    }
    if (item.tag == "MoneyGun") {
        anchor = MoneyGunPositionInHand;
        item.setLocalScale(moneyGunScale);
        holdMoneyGun();
    }

    const Hold* hold = holdFor(item);
    if (hold) anchor = this->*hold->anchor;
    if (hold && hold->scale && hold->resize == Resize::AtOnce) item.setLocalScale(*hold->scale);
    attachItem(item, *anchor);
    if (hold && hold->scale && hold->resize == Resize::Gradually) tweenScale(item, Vec3(*hold->scale), resizeTime);
    // Feeding stays off while the cage is carried; restoreCage turns it on again when the cage is
    // dropped or thrown.
    if (hold && hold->key == cageName) {
        logInfo("BabyMonkeyCage");
        allowFeeding(false);
    }
    pickableObjectInHand = heldItem;
}

// The flag is set even without a button, but the punch button gives way only when there is a money
// gun button to replace it.
void PlayerController::holdMoneyGun() {
    hasMoneyGun = true;
    if (!moneyGunButton) return;
    moneyGunButton->object().setActive(true);
    moneyGunButton->interactable = true;
    PounchButton->setActive(false);
}

// Does nothing with an empty hand, so HoldItem can call it unconditionally. The references are
// cleared last because the steps before still need the item. The buttons are left alone, unlike in
// showEmptyHand.
void PlayerController::DropItem() {
    if (!heldItem) return;
    keepOnThisSide(*heldItem);
    releaseItem(*heldItem);
    const Ref<PickableObject> record = heldItem->get<PickableObject>();
    if (record && record->IsBabyMonkeyCage) restoreCage(*heldItem);
    heldItem = nullptr;
    pickableObjectInHand = nullptr;
}

// Has to run before the next HoldItem, which overwrites originalItemScale.
void PlayerController::restoreCage(Object& cage) const {
    cage.setLocalScale(originalItemScale);
    allowFeeding(true);
}

// Looks from the camera to the item and 0.25 m beyond. With the item 1 m away the ray is 1.25 m
// long; a wall at 0.9 m brings the item back to 0.65 m, and a wall nearer than the clearance puts
// it at the eye itself.
void PlayerController::keepOnThisSide(Object& item) const {
    const Vec3 eye = mainCamera->object().position();
    const Ray reach{eye, normalized(item.position() - eye)};
    const float length = glm::distance(eye, item.position()) + wallClearance;
    if (const auto wall = rayCast(reach, length, {Layer::Default, layers::Barrier}, Triggers::Ignore)) {
        item.setPosition(reach.at(std::max(wall->distance - wallClearance, 0.0f)));
    }
}

// Only forgets the item and resets the buttons. The caller must already have thrown, released or
// attached the item.
void PlayerController::showEmptyHand() {
    pickableObjectInHand = nullptr;
    heldItem = nullptr;
    throwBtn->setActive(false);
    eatBtn->setActive(false);
    shootBtn->object().setActive(false);
    PounchButton->setActive(true);
}

std::string PlayerController::GetHeldItemType() const {
    return fruitTypeOf(heldItem);
}

}  // namespace tocalune
