#pragma once

#include <array>

#include "content/models/kit_shape.h"

namespace tocalune {

/// What tells one monkey from another.
struct MonkeyLook {
    const char* name;
    Color fur;
    Color skin;
    Color accent;              ///< the main colour of its costume
    kit::Shape (*headwear)();  ///< around the middle of the head
    kit::Shape (*clothes)();   ///< around the middle of the body
};

/// The dolls that the player can choose from; the first is the one they begin with.
extern const std::array<MonkeyLook, 4> monkeyDolls;
extern const MonkeyLook babyMonkeyLook;

/// The doll that the player took into the zoo last.
const MonkeyLook& pickedDoll();

}  // namespace tocalune
