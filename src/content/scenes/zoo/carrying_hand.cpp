/*
 * Keeps the look of the hand in step with the item the player holds. follow() runs in both update
 * phases, compares the held item with the one it last dressed for, and on a change calls letGo()
 * before take(). take() records the layers and sets the animator's parameters, and letGo() undoes
 * both from that record.
 */
#include "content/scenes/zoo/carrying_hand.h"

#include "content/animations/arm_clips.h"
#include "content/scenes/zoo/hand_anchors.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"
#include "game/shared/layers.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

void play(const ClipPtr& clip) {
    SoundManager::Instance().PlaySoundEffect(clip, 0.4f);
}

// Only a direct child of a HandAnchor counts. take() relies on this when it reads the grip from
// the item's parent without a check.
bool isOnAnchor(const Ref<Object>& item) {
    return item && item->parent() && item->parent()->get<HandAnchor>();
}

}  // namespace

void CarryingHand::follow() {
    const Ref<Object> item = isOnAnchor(player->heldItem) ? player->heldItem : nullptr;
    // The second test catches an item destroyed in the hand: there is no item to compare any more,
    // but grip_ is still set and the pose has to be undone.
    if (item != carried_ || (grip_ && !item)) {
        letGo();
        if (item) take(*item);
    }
    switchGunButton->setActive(player->shootBtn->object().activeSelf() && player->gunsInHand.size() > 1);
}

void CarryingHand::letGo() {
    if (!grip_) return;
    // This has to come before carried_ is cleared, because sprayMoney() finds the particles
    // through it.
    sprayMoney(false);
    // The exchange leaves the list empty for the next item, and parts destroyed in the meantime
    // are skipped.
    for (const auto& [part, layer] : std::exchange(formerLayers_, {})) {
        if (part) part->setLayer(layer);
    }
    carried_ = nullptr;
    // Clearing grip_ here makes a further letGo() return at once.
    for (const char* parameter : {std::exchange(grip_, nullptr), arm_clips::carrying}) {
        player->_PlayerAnim->setBool(parameter, false);
    }
}

void CarryingHand::take(Object& item) {
    carried_ = item;
    item.walk(Among::All, [this](Object& part) { formerLayers_.emplace_back(part, part.layer()); });
    for (const auto& [part, layer] : formerLayers_) part->setLayer(layers::Held);
    if (const Ref<Outline> outline = item.get<Outline>()) outline->highlighted = false;

    grip_ = item.parent()->get<HandAnchor>()->grip;
    player->_PlayerAnim->setBool(grip_, true);
    player->_PlayerAnim->setBool(arm_clips::carrying, true);
    play(sounds::pickUp());
}

void CarryingHand::sprayMoney(bool spraying) const {
    if (!carried_ || carried_->tag != "MoneyGun") return;
    // An item tagged MoneyGun must have a ParticleSystem on it or below it, since the result is
    // used unchecked.
    const Ref<ParticleSystem> notes = carried_->getInChildren<ParticleSystem>();
    if (spraying) {
        notes->play();
    } else {
        notes->stop();
    }
}

void CarryingHand::onAnimationEvent(std::string_view name) {
    if (name == arm_clips::swishEvent) play(sounds::throwing());
    if (name == arm_clips::biteEvent) {
        play(sounds::eating());
        crumbs->play();
    }
}

}  // namespace tocalune
