#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace tocalune {

/// Holds one item at one anchor.
class PlayerItemHolder : public Behaviour {
public:
    Ref<Object> handPoint;
    Ref<Object> heldItem;

    void HoldItem(Object& item);
    void DropItem();
    std::string GetHeldItemType() const;
};

/// Marks the monkey.
class MonkeyReceiver : public Behaviour {};

/// Marks its hand.
class PlayerHand : public Behaviour {};

}  // namespace tocalune
