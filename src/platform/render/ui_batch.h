#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/render/gl.h"

namespace tocalune {

/// A frame's interface as triangles, in runs that share a texture.
struct UiBatch {
    static constexpr GLuint noTexture = 0;

    struct Vertex {
        Vec2 position;  ///< pixels
        Vec2 uv;
        glm::u8vec4 color;  ///< premultiplied
    };
    struct Run {
        GLuint texture;
        std::size_t first;
        int count;
    };

    void clear();
    /// For the triangles that are added from now on.
    void useTexture(GLuint texture);
    std::uint32_t addVertex(Vec2 position, Vec2 uv, Color color);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Corners in order around it.
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace tocalune
