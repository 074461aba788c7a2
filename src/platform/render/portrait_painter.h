#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/surface_pass.h"

namespace tocalune {

/// Draws a texture's portrait. It may be called in the midst of another picture: the
/// framebuffer, the viewport and what is switched on are left as they were.
Bitmap paintPortrait(const Texture& picture, const Gatherer& gatherer, const SurfacePass& surfaces);

}  // namespace tocalune
