/*
 * Makes GL copies of the engine's textures on first request and keeps them for as long as their
 * sources live. A copy is either a painted portrait or the source's pixels with alpha multiplied
 * in, uploaded and then given smaller levels.
 */
#include "platform/render/texture_cache.h"

namespace tocalune {

namespace {

Bitmap premultiplied(const Texture& texture) {
    Bitmap bitmap({texture.width, texture.height});
    for (std::size_t i = 0; i < texture.pixels.size(); i += Bitmap::channels) {
        const std::uint8_t alpha = texture.pixels[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // A channel of 200 at alpha 128 becomes 100. Rounding down keeps a colour from
            // exceeding its alpha.
            bitmap.bytes[channel] = static_cast<std::uint8_t>(texture.pixels[channel] * alpha / 255);
        }
        bitmap.bytes[i + 3] = alpha;
    }
    return bitmap;
}

/// For the bound texture. To make them itself, a software renderer would compile shaders anew in every run.
void addMipmaps(Bitmap bitmap) {
    // GL counts a mipmapped texture as incomplete until its levels reach 1 by 1. A picture of 8 by
    // 2 needs 4 by 1, 2 by 1 and 1 by 1.
    for (GLint level = 1; bitmap.size.x > 1 || bitmap.size.y > 1; ++level) {
        bitmap = bitmap.halved();
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.bytes.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace

// The cache keeps ownership, so the name holds only until dropUnused runs after the source has
// died.
GLuint TextureCache::nameOf(const TexturePtr& texture) {
    return copies_.get(texture, [&] { return copy(*texture); });
}

gl::Texture TextureCache::copy(const Texture& texture) const {
    Bitmap bitmap = texture.portrait ? paintPortrait(texture) : premultiplied(texture);
    gl::Texture made = gl::makeTexture(bitmap.size, bitmap.bytes.data());
    // Smaller levels made now wouldn't follow a picture that is drawn on the texture later, so it
    // keeps level 0 alone.
    const bool redrawn = texture.pixels.empty() && !texture.portrait;
    if (!redrawn) addMipmaps(std::move(bitmap));
    if (texture.repeats) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return made;
}

}  // namespace tocalune
