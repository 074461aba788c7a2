#pragma once

#include "engine/core/ref.h"

namespace tocalune {

class Object;
class Template;

/// What the tasks do with the player's hand. Only `item` may be used where there is no player.
namespace player_hand {

Ref<Object> item();

/// Drops whatever the hand holds, and puts a new copy of `recipe` into it at that anchor.
Object& give(const Template& recipe, Object& anchor);
/// Empties the hand; the item is the caller's to place or destroy.
void takeAway();
void setGrab(bool grabbing);

}  // namespace player_hand

/// Takes an item out of physics and out of the hand's reach, for whoever now keeps it.
void putOutOfPlay(Object& item);

}  // namespace tocalune
