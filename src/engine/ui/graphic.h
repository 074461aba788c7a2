#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tocalune {

class Tween;

/// Something drawn in its object's rectangle: an Image or a Text.
class Graphic : public Component {
public:
    Color color;             ///< its alpha also fades the outline and the shadow
    float outlineWidth = 0;  ///< canvas units: inside an image's edge, around a text's letters
    Color outlineColor;
    bool blocksTouches = false;  ///< keeps touches from what lies under its rectangle
};

Tween& tweenAlpha(Graphic& graphic, float to, float duration);

}  // namespace tocalune
