/*
 * Turns keys into the text printed on them and back. keyNamed has no table of its own: it asks
 * keyName for each key in turn, so the two directions cannot disagree.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tocalune {
namespace {

constexpr std::array namesFromSpaceOn{"Space", "Shift", "Ctrl", "Esc",  "Enter", "Tab",
                                      "/",     "Up",    "Down", "Left", "Right"};
static_assert(static_cast<std::size_t>(Key::Space) + namesFromSpaceOn.size() == keyCount);

int offset(Key key, Key first) {
    return static_cast<int>(key) - static_cast<int>(first);
}

bool sameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

}  // namespace

std::string keyName(Key key) {
    // The groups are tested from the highest down, so the first match fixes the group: Digit7 is
    // below Space, and its offset 7 from Digit0 gives "7".
    if (key >= Key::Space) return namesFromSpaceOn.at(static_cast<std::size_t>(offset(key, Key::Space)));
    if (key >= Key::Digit0) return std::to_string(offset(key, Key::Digit0));
    if (key >= Key::A) return {static_cast<char>('A' + offset(key, Key::A))};
    return {};
}

Key keyNamed(std::string_view name) {
    for (std::size_t i = 0; i < keyCount; ++i) {
        const auto key = static_cast<Key>(i);
        if (std::ranges::equal(keyName(key), name, sameLetter)) return key;
    }
    return Key::None;
}

}  // namespace tocalune
