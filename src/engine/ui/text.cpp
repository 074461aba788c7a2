/*
 * Decodes UTF-8 one character at a time, consuming at least one byte per call.
 */
#include "engine/ui/text.h"

#include <bit>

namespace tocalune {

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        // E2 82 AC becomes 2, then 0x82, then 0x20AC.
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace tocalune
