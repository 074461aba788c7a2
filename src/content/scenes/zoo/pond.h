#pragma once

#include "engine/core/math.h"

namespace tocalune {

struct Zoo;

/// The flamingos' pond, in which a monkey who falls in fails.
void addPond(Zoo& zoo);
/// The spray and the sound of something big falling in.
void splashInPond(Vec3 place);

}  // namespace tocalune
