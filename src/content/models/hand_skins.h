#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace tocalune {

/// Plain fur of that colour.
TexturePtr furTexture(Color fur);

/// What the skin zones offer: tiger, zebra, leopard and rainbow.
const std::vector<TexturePtr>& handSkins();

}  // namespace tocalune
