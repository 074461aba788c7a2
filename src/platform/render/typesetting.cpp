/*
 * Turns a label's string into characters that each have a pen position. The text is decoded once,
 * then broken into lines and measured at ever smaller font sizes until it fits or the size is
 * small enough. Advances are in ems and are multiplied by the font size where the rectangle's
 * units are wanted.
 */
#include "platform/render/typesetting.h"

#include <limits>
#include <string>

#include "engine/ui/text.h"
#include "platform/render/fonts.h"

namespace tocalune {
namespace {

constexpr float shrinkStep = 0.94f;
constexpr float smallestFontSize = 6;

using Line = std::u32string_view;

float widthOf(Line line, Fonts& fonts) {
    float width = 0;
    for (const char32_t character : line) width += fonts.advance(character);
    return width;
}

/// Where the first line of `text` ends. A word that is too long by itself stays whole.
std::size_t endOfLine(Line text, float maxWidth, Fonts& fonts) {
    // Zero stands for no space so far, so a space at the very start is no place to break.
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return i;
        if (text[i] == ' ') lastSpace = i;
        width += fonts.advance(text[i]);
        if (width > maxWidth && lastSpace > 0) return lastSpace;
    }
    return text.size();
}

std::vector<Line> breakLines(Line text, float maxWidth, Fonts& fonts) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = endOfLine(text, maxWidth, fonts);
        lines.push_back(text.substr(0, end));
        // Drops the space or newline that ended the line as well. The last line has none, hence
        // the limit.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

/// In ems.
Vec2 extentOf(const std::vector<Line>& lines, Fonts& fonts) {
    Vec2 extent(0, 1 + (static_cast<float>(lines.size()) - 1) * Fonts::lineHeight);
    for (const Line line : lines) extent.x = std::max(extent.x, widthOf(line, fonts));
    return extent;
}

}  // namespace

SetText typeset(const Text& label, Vec2 room, Fonts& fonts) {
    std::u32string text;
    for (std::string_view rest = label.text; !rest.empty();) text += takeCharacter(rest);

    float size = label.fontSize;
    std::vector<Line> lines;
    Vec2 extent;
    for (;; size *= shrinkStep) {
        // The room in ems grows as the letters shrink, so each size may break the lines elsewhere.
        lines = breakLines(text, label.wraps ? room.x / size : std::numeric_limits<float>::max(), fonts);
        extent = extentOf(lines, fonts) * size;
        // The floor is tested after the layout, so the size may end a little below it and the text
        // may still stick out: 6.2 fails, then 5.83 is kept whatever its extent.
        if ((extent.x <= room.x && extent.y <= room.y) || size <= smallestFontSize) break;
    }

    SetText set{.fontSize = size, .lines = static_cast<int>(lines.size())};
    // Y runs upwards: with a room of 100, a text 40 high and an alignment of 0.5, the top is at
    // 70.
    const float top = (room.y - extent.y) * label.alignment.y + extent.y;
    Vec2 pen(0, top - (0.5f + Fonts::middleOfLetters) * size);
    for (const Line line : lines) {
        pen.x = (room.x - widthOf(line, fonts) * size) * label.alignment.x;
        for (const char32_t character : line) {
            set.characters.push_back({character, pen});
            pen.x += fonts.advance(character) * size;
        }
        pen.y -= Fonts::lineHeight * size;
    }
    return set;
}

}  // namespace tocalune
