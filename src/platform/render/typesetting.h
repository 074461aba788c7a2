#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tocalune {

class Fonts;
class Text;

/// A label's characters in their places, in the units of its rectangle.
struct SetText {
    struct Character {
        char32_t code;
        Vec2 pen;  ///< on the baseline
    };

    std::vector<Character> characters;
    float fontSize = 0;
    int lines = 0;
};

/// Breaks the lines, shrinks the letters until they fit `room`, and aligns them.
SetText typeset(const Text& label, Vec2 room, Fonts& fonts);

}  // namespace tocalune
