/*
 * Collects triangles in drawing order, where each run covers a consecutive stretch of the indices
 * and a new one begins when the texture changes.
 */
#include "platform/render/ui_batch.h"

namespace tocalune {

void UiBatch::clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void UiBatch::useTexture(GLuint texture) {
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, indices.size(), 0});
}

std::uint32_t UiBatch::addVertex(Vec2 position, Vec2 uv, Color color) {
    // The clamp keeps each channel within a byte, and adding 0.5 rounds it: an alpha of 0.5
    // becomes 128.
    const Vec4 premultiplied = glm::clamp(Vec4(color.r, color.g, color.b, 1) * color.a, 0.0f, 1.0f);
    vertices.push_back({position, uv, premultiplied * 255.0f + 0.5f});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiBatch::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    // There must be a run by now, so `useTexture` has to come first after `clear`.
    runs.back().count += 3;
}

void UiBatch::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

}  // namespace tocalune
