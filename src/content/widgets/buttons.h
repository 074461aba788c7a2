#pragma once

#include <string>
#include <variant>

#include "content/palette.h"
#include "content/widgets/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tocalune {

/// What a button shows. With both, the icon stands left of the label on a wide button and above it on any other.
struct ButtonLook {
    std::variant<std::monostate, std::string, Sprite, Symbol> icon;  ///< a text is an emoji
    std::string label;
    Color color = palette::grass;
    Key key = Key::None;  ///< presses it, and shows as a badge
    float cornerRadius = Image::fullyRound;
};

/// A thick button of a fixed size that squashes when pressed and fades while not interactable: round if the size is
/// square, else a pill.
///
///     addButton(hud, "eatBtn", at(anchor::bottomRight, {-90, 90}, {96, 96}), {.icon = "🍌", .key = Key::E})
///         .onClick.add(player, &PlayerController::Eat);
Button& addButton(Object& parent, std::string name, const Placement& placement, const ButtonLook& look);
/// The round red cross on a panel's top right corner, which Escape presses.
Button& addCloseButton(Object& panel, std::string name);

/// Gives a button that has a key another, whose name is as long.
void changeKey(Button& button, Key key);

/// The part of a button that squashes: what is added to it moves along.
Image& faceOf(const Button& button);
/// The button must have been given an emoji or a sprite, or a label.
Image& iconOf(const Button& button);
Text& labelOf(const Button& button);

}  // namespace tocalune
