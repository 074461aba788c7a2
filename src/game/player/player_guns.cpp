// The inventory, and the guns in the hand.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/shared/pickable_object.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

using Player = PlayerController;

// Member pointers let one constant table serve any player; the fields are looked up on the player
// when needed.
struct InventorySlot {
    Ref<Button> Player::*button;
    Ref<Object> Player::*item;
};

constexpr InventorySlot inventory[] = {
    {&Player::gunButton, &Player::gunItem},
    {&Player::gunButton2, &Player::gunItem2},
    {&Player::gunButton3, &Player::gunItem3},
    {&Player::moneyGunButtonUI, &Player::moneyGunItem},
    {&Player::electricGunButtonUI, &Player::electricGunItem},
    {&Player::lighterButtonUI, &Player::lighterItem},
    {&Player::BaseBallBatButtonUI, &Player::BaseBallBatitem},
    {&Player::ChappoBatButtonUI, &Player::ChappoBatitem},
};

/// Which of the hand's buttons go with an item from the inventory.
struct Offered {
    // What a caller leaves out of the braces is hidden, not left as it was.
    bool throwing = false;
    bool shooting = false;
    bool punching = false;
};

void show(const Player& player, Offered offered) {
    player.throwBtn->setActive(offered.throwing);
    player.shootBtn->object().setActive(offered.shooting);
    player.PounchButton->setActive(offered.punching);
    player.eatBtn->setActive(false);
}

/// The gun's place in the list; one that is not there yet goes last.
int enlistGun(std::vector<Ref<Gun>>& guns, const Ref<Gun>& gun) {
    // If the gun is missing, the index equals the old size, which is just where push_back then
    // puts it: a third gun gets 2.
    const auto index = std::ranges::find(guns, gun) - guns.begin();
    if (index == std::ssize(guns)) guns.push_back(gun);
    return static_cast<int>(index);
}

}  // namespace

// Gives null for an index outside the list, but an entry may itself be empty, so callers test the
// result either way.
Ref<Gun> PlayerController::CurrentGun() const {
    if (currentGunIndex < 0 || currentGunIndex >= std::ssize(gunsInHand)) return nullptr;
    return gunsInHand[static_cast<std::size_t>(currentGunIndex)];
}

void PlayerController::GunInventeryButton() {
    for (const InventorySlot& slot : inventory) {
        if (const Ref<Button>& button = this->*slot.button) {
            // Captures which field to read, not its present object, so an item assigned later is
            // still given. Slots without a button are skipped.
            button->onClick.add(this, [this, item = slot.item] { GiveItem(this->*item); });
        }
    }
}

void PlayerController::GiveItem(const Ref<Object>& item) {
    if (!item) {
        logWarning("Trying to give a NULL item!");
        return;
    }
    _PlayerAnim->setBool("Grab", true);
    item->setActive(true);
    HoldItem(*item);

    const Ref<PickableObject> record = item->get<PickableObject>();
    // The kind is tested before the Gun component, so a lighter or bat that carries one is not
    // enlisted. An item that is none of these leaves the buttons as they were.
    if (record && record->IsLighter) {
        show(*this, {.throwing = true});
    } else if (record && (record->IsBaseBallBat || record->IsChappoBat)) {
        show(*this, {.punching = true});
    } else if (const Ref<Gun> gun = item->get<Gun>()) {
        currentGunIndex = enlistGun(gunsInHand, gun);
        show(*this, {.throwing = true, .shooting = true});
        _PlayerAnim->play("ShootAKM");
    }
}

void PlayerController::PickGun(Gun& newGun) {
    // Emptied entries go before the index is taken; erasing them afterwards could shift the list
    // under it.
    std::erase_if(gunsInHand, [](const Ref<Gun>& gun) { return !gun; });
    const std::size_t known = gunsInHand.size();
    currentGunIndex = enlistGun(gunsInHand, newGun);
    if (gunsInHand.size() > known) logInfo("PickGun In Hand");

    if (newGun.AdGun) newGun.AdGun->setActive(false);
    showOnlyCurrentGun();
    // The throw button keeps its present state, while punching and eating are switched off.
    show(*this, {.throwing = throwBtn->activeSelf(), .shooting = true});
    _PlayerAnim->play("ShootAKM");
    snapMonkeyModel();
    drawCurrentGun();
}

void PlayerController::SwitchGun() {
    // Besides sparing a pointless switch, this keeps an empty list from reaching the remainder by
    // zero below. With three guns, index 2 wraps to 0.
    if (gunsInHand.size() < 2) return;
    currentGunIndex = (currentGunIndex + 1) % static_cast<int>(gunsInHand.size());
    showOnlyCurrentGun();
    drawCurrentGun();
}

void PlayerController::showOnlyCurrentGun() const {
    const Ref<Gun> current = CurrentGun();
    for (const Ref<Gun>& gun : gunsInHand) {
        // Without a current gun, every gun left in the list is hidden.
        if (gun) gun->object().setActive(gun == current);
    }
}

// A reward or a switch may make current a gun that lies about, or the bag may have displaced it; a gun never fires
// from the ground, so it comes into the hand first.
void PlayerController::drawCurrentGun() {
    const Ref<Gun> gun = CurrentGun();
    // A gun already held is left alone, since holding it again would first drop it.
    if (gun && heldItem != gun->object()) HoldItem(gun->object());
}

void PlayerController::ShootGun() {
    const Ref<Gun> gun = CurrentGun();
    if (!gun) return;
    // Must come before Fire(), as the current gun need not be the item in the hand: HoldItem can
    // change what is held without touching currentGunIndex.
    drawCurrentGun();
    _PlayerAnim->play("Shoot");
    gun->Fire();
    playEffect(&SoundManager::GunShootSound, 0.5f);
}

}  // namespace tocalune
