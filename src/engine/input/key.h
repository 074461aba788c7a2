#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tocalune {

// clang-format off
/// A key of the keyboard, or of an on-screen button that stands in for it. `None` is never down.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, LeftShift, LeftControl, Escape, Enter, Tab, Slash, Up, Down, Left, Right,
};
// clang-format on

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Right) + 1;

/// What is printed on the key: "E", "7", "Space", "Shift", "Ctrl", "Esc". Empty for `None`.
std::string keyName(Key key);
/// The key of that name, in any letter case, or `None`.
Key keyNamed(std::string_view name);

}  // namespace tocalune
