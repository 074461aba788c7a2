#pragma once

#include "engine/core/scene.h"

namespace tocalune {

/// The game's scenes in build order, and the templates that components load by name.
Catalogue gameCatalogue();

/// Tells the running engine's physics which layers pass through one another.
void applyLayerTable();

}  // namespace tocalune
