#pragma once

#include "engine/graphics/mesh.h"

namespace tocalune {

/// The mesh without the detail that is finer than `grain`, for drawing from afar. Each connected piece is reduced by
/// itself, so a pole stays a pole and a picture stays on its wall; pieces smaller than half the grain are left out.
/// The mesh must have normals and colours, which are all that is kept.
Mesh simplified(const Mesh& mesh, float grain);

}  // namespace tocalune
