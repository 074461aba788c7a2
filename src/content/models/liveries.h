#pragma once

#include <vector>

#include "content/models/kit_shape.h"
#include "engine/graphics/texture.h"

namespace tocalune {

/// The paint jobs that a vehicle can have: racing stripes in a few colours, then animal coats.
const std::vector<TexturePtr>& liveries();

/// The same shape, with a livery laid over it from above and stretched to fit.
kit::Shape underLivery(const kit::Shape& paintwork);

}  // namespace tocalune
