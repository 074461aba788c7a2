#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace tocalune {

/// A label. It shrinks where it would not fit its rectangle.
class Text : public Graphic {
public:
    std::string text;  ///< UTF-8, with colour emoji and line breaks
    float fontSize = 28;
    Vec2 alignment = anchor::centre;
    bool wraps = false;  ///< breaks long lines between words
};

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

}  // namespace tocalune
