/*
 * Lays out a table of texts in rooms of given sizes and checks the line count, whether the font
 * shrank and that the characters stay inside the room, then decodes a damaged UTF-8 string
 * character by character.
 */
#include "platform/render/typesetting.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "platform/render/fonts.h"

namespace tocalune {
namespace {

TEST(Typesetting, WrapsBetweenWordsAndShrinksOnlyWhatDoesNotFit) {
    struct Case {
        const char* text;
        Vec2 room;
        bool wraps;
        int lines;
        bool shrinks;
    };
    // One sentence meets several rooms: 180 x 80 takes it in two lines when it may wrap, but in
    // one smaller line when it may not.
    const Case cases[] = {
        {"Feed the monkey 🍎", {400, 40}, true, 1, false},
        {"Feed the monkey 🍎", {180, 80}, true, 2, false},
        {"Feed the monkey 🍎", {180, 80}, false, 1, true},
        {"Feed the monkey 🍎", {220, 30}, true, 1, true},
        {"Hippopotamus", {100, 200}, true, 1, true},
        {"One\n\nThree", {400, 200}, false, 3, false},
        {"", {0, 0}, true, 0, false},
    };
    Fonts fonts;
    for (const Case& entry : cases) {
        Text label;
        label.text = entry.text;
        label.wraps = entry.wraps;
        const SetText set = typeset(label, entry.room, fonts);

        SCOPED_TRACE(testing::Message() << entry.text << " in " << entry.room.x << " x " << entry.room.y);
        EXPECT_EQ(set.lines, entry.lines);
        EXPECT_EQ(set.fontSize < label.fontSize, entry.shrinks);
        for (const auto& [character, pen] : set.characters) {
            EXPECT_TRUE(pen.x >= 0 && pen.x + fonts.advance(character) * set.fontSize <= entry.room.x);
            EXPECT_TRUE(pen.y >= 0 && pen.y < entry.room.y);
        }
    }
}

TEST(Typesetting, MalformedBytesSwallowNothingAfterThem) {
    std::u32string decoded;
    // Each damaged run gives one U+FFFD: 80 continues nothing, F0 9F is a four-byte character cut
    // short by z, and E2 is cut short by the end.
    for (std::string_view rest = "é🍌\x80z\xF0\x9Fz\xE2"; !rest.empty();) decoded += takeCharacter(rest);
    EXPECT_EQ(decoded, U"é🍌\uFFFDz\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace tocalune
