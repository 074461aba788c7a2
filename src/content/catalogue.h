#pragma once

#include "engine/core/scene.h"

namespace tocalune {

/// The game's scenes in build order, the templates that components load by name, and which layers meet.
Catalogue gameCatalogue();

}  // namespace tocalune
