#pragma once

#include <string>

#include "content/palette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune {

class Scene;

/// The sort orders of the game's canvases.
namespace canvas_order {
inline constexpr int scene = 0;
inline constexpr int dialogs = 10;
inline constexpr int banners = 30;
inline constexpr int notices = 40;
inline constexpr int fullScreenAds = 50;
}  // namespace canvas_order

/// Dims whatever lies behind a dialog.
inline constexpr Color veilColor = Color::hex(0x0B3558, 0.62f);

Object& addCanvas(Scene& scene, std::string name, int sortOrder = canvas_order::scene);

/// A cream card with a drop shadow. Touches pass through it unless it is told to block them.
Image& addPanel(Object& parent, std::string name, const Placement& placement, Color color = palette::panel);
/// A coloured ribbon with a heading, astride a panel's top edge. It reaches 36 units into the panel.
Text& addHeading(Object& panel, std::string text, Color color = palette::orange);

/// A card in the middle of a dimmed screen that takes every touch. It pops in each time it is shown, even while the
/// game is paused.
struct Dialog {
    Object& root;  ///< has the name, and begins hidden
    Object& card;
};
Dialog addDialog(Object& parent, std::string name, Vec2 size, std::string heading, Color color = palette::orange);
/// A large emoji that rocks gently, that far above the middle of a card.
void addEmblem(Object& card, std::string emoji, float height);

}  // namespace tocalune
