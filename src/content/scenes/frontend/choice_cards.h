#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tocalune {

class Button;
class Object;

/// An illustrated option of the menu's chain: a little landscape with emoji in it, over a caption.
struct Choice {
    struct Figure {
        const char* emoji;
        Vec2 place;  ///< from the middle of the picture, which is 260 square
        float size;
        bool lively = false;
    };
    struct Landscape {
        Color zenith;
        Color horizon;
        Color ground;
    };

    std::string name;
    std::string caption;
    Color color;
    Landscape landscape;
    std::vector<Figure> figures;
    std::optional<Color> cageBars;
};
using Choices = std::vector<Choice>;

namespace choices {
/// The zoo, the story and the bicycle.
Choices modes();
Choices weathers();
Choices timesOfDay();
Choices elephants();
Choices surroundings();
Choices cages();
}  // namespace choices

/// A card for a layout to place.
Button& addChoiceCard(Object& row, const Choice& choice);

}  // namespace tocalune
