#pragma once

#include "engine/core/ref.h"

namespace tocalune {
class Image;
class Object;
class Text;
struct Sprite;
}  // namespace tocalune

/// What the three reward windows do alike when something is won.
namespace tocalune::Velkaro {

inline constexpr float resultDuration = 3.3f;  ///< seconds

/// Shows the panel and starts its animation.
void presentResultPanel(Object& panel);
void writeResult(Image& icon, Text& count, const Sprite& prize, int amount);
void hideResultPanel(const Ref<Object>& panel);

/// Into the main menu's balance; without a live menu nothing is paid.
void payCoins(int coins);

}  // namespace tocalune::Velkaro
