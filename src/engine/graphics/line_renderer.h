#pragma once

#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"

namespace tocalune {

/// An unlit ribbon through points in world space.
class LineRenderer : public Visual<LineRenderer> {
public:
    enum class Style {
        Flat,   ///< faces up, like a mark on the ground
        OnMap,  ///< shows on the map and nowhere else
    };

    std::vector<Vec3> points;
    float startWidth = 0.1f;  ///< metres
    float endWidth = 0.1f;    ///< metres
    Color color;
    Style style = Style::Flat;

    /// Repeats along the line, with u running toward its end and v across it.
    TexturePtr texture;
    float textureLength = 1;  ///< metres to each repeat
    float flowSpeed = 0;      ///< metres a second at which the texture runs toward the end
};

}  // namespace tocalune
