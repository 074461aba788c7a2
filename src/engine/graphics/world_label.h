#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/graphics/graphics.h"

namespace tocalune {

/// One line of text or emoji in the world, centred on its object. Like a screen, it is read looking along the
/// object's +z, and cannot be seen from behind.
class WorldLabel : public Visual<WorldLabel> {
public:
    WorldLabel() = default;
    WorldLabel(std::string line, float lineHeight, Color ink = {})
        : text(std::move(line)), height(lineHeight), color(ink) {}

    std::string text;
    float height = 0.3f;  ///< metres, at the object's scale
    Color color;          ///< emoji keep their own colours
    float maxWidth = 0;   ///< metres; a longer line shrinks to fit. 0 sets no limit.
    bool facesCamera = false;
    float drawDistance = 45;  ///< metres
};

}  // namespace tocalune
