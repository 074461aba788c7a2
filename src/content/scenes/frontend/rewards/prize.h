#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune {

/// A picture of about that much gold.
Sprite prizeSprite(int coins);

/// Covers its window with a prize that springs up in a burst of light and coins.
struct PrizeShow {
    Object& panel;  ///< has the name and the animator, and begins hidden
    Image& icon;
    Text& count;
};
PrizeShow addPrizeShow(Object& window, std::string name, std::string cheer);

}  // namespace tocalune
