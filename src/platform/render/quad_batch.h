#pragma once

#include <array>
#include <vector>

#include "platform/render/gl.h"

namespace tocalune {

/// Collects unlit, textured quads and draws them in the order they came, with the blending that is in force.
class QuadBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    QuadBatch();

    /// The corners go round the edge. `color` is premultiplied.
    void add(GLuint texture, const std::array<Corner, 4>& corners, Color color);
    /// All of a texture, reaching `right` and `up` from its centre.
    void add(GLuint texture, Vec3 centre, Vec3 right, Vec3 up, Color color);
    void flush(const Mat4& toClip);

private:
    struct Vertex {
        Corner corner;
        Color color;
    };
    struct Run {
        GLuint texture;
        GLsizei vertices;
    };

    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

constexpr Color premultiplied(Color color) {
    return color.withAlpha(1) * color.a;
}

}  // namespace tocalune
