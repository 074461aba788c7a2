#include "platform/render/texture_cache.h"

namespace tocalune {

namespace {

std::vector<std::uint8_t> premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(pixels[channel] * pixels[i + 3] / 255);
        }
    }
    return pixels;
}

}  // namespace

GLuint TextureCache::nameOf(const TexturePtr& texture) {
    return copies_.get(texture, [&] { return copy(*texture); });
}

gl::Texture TextureCache::copy(const Texture& texture) const {
    const glm::ivec2 size(texture.width, texture.height);
    std::vector<std::uint8_t> pixels = premultiplied(texture.pixels);
    const bool redrawn = pixels.empty() && !texture.portrait;
    pixels.resize(static_cast<std::size_t>(size.x) * size.y * 4);

    gl::Texture made = gl::makeTexture(size, pixels.data(), redrawn ? gl::Filter::Linear : gl::Filter::Mipmaps);
    if (texture.repeats) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    if (texture.portrait) paintPortrait(texture, made);
    return made;
}

}  // namespace tocalune
