/*
 * Keeps at most one item at the anchor, since taking a new one first releases the old, and reports
 * the held item's fruit type.
 */
#include "game/shared/player_item_holder.h"

#include "game/shared/fruit_item.h"
#include "game/shared/item_attachment.h"

namespace tocalune {

void PlayerItemHolder::HoldItem(Object& item) {
    DropItem();
    heldItem = item;
    attachItem(item, *handPoint);
}

void PlayerItemHolder::DropItem() {
    if (heldItem) releaseItem(*heldItem);
    heldItem = nullptr;
}

std::string PlayerItemHolder::GetHeldItemType() const {
    return fruitTypeOf(heldItem);
}

}  // namespace tocalune
