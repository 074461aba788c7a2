#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace tocalune {

/// A rounded shape that stays sharp at any size, plain or showing a sprite, which its colour tints.
class Image : public Graphic {
public:
    /// A corner radius that makes a circle or a pill.
    static constexpr float fullyRound = 10000;

    enum class Fill {
        Horizontal,  ///< from the left
        Radial,      ///< a slice of a disc, clockwise from the top
    };

    Sprite sprite;
    float cornerRadius = 0;
    /// A convex shape in place of the rectangle: counter-clockwise corners, each 0..1 across it.
    std::vector<Vec2> polygon;
    std::optional<Color> bottomColor;  ///< makes a gradient, from `color` at the top
    bool hollow = false;               ///< only the outline is drawn

    Color shadowColor = Color::clear();
    Vec2 shadowOffset{0, -6};
    float shadowBlur = 0;

    float fillAmount = 1;  ///< 0..1
    Fill fill = Fill::Horizontal;
};

Tween& tweenFill(Image& image, float to, float duration);

}  // namespace tocalune
