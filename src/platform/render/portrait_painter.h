#pragma once

#include "platform/render/surface_pass.h"

namespace tocalune {

/// Draws a texture's portrait on the GL texture `onto`. It may be called in the midst of another picture: the
/// framebuffer, the viewport and what is switched on are left as they were.
void paintPortrait(const Texture& picture, GLuint onto, const Gatherer& gatherer, const SurfacePass& surfaces);

}  // namespace tocalune
