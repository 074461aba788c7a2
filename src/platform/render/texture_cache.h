#pragma once

#include <functional>

#include "engine/graphics/texture.h"
#include "platform/render/bitmap.h"
#include "platform/render/gl.h"
#include "platform/render/resource_cache.h"

namespace tocalune {

/// The GL copies of the engine's textures. Their colours are premultiplied by alpha, so blend them with
/// (GL_ONE, GL_ONE_MINUS_SRC_ALPHA).
class TextureCache {
public:
    /// Draws a texture's portrait, and leaves the GL state as it found it.
    std::function<Bitmap(const Texture&)> paintPortrait;

    /// Makes the copy if there is none yet, which changes the texture that is bound.
    GLuint nameOf(const TexturePtr& texture);
    void dropUnused() { copies_.dropUnused(); }

private:
    gl::Texture copy(const Texture& texture) const;

    ResourceCache<Texture, gl::Texture> copies_;
};

}  // namespace tocalune
