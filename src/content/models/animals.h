#pragma once

#include "content/models/figure.h"

/// The animals of the pens, standing on the origin and facing +z. Each has the joints body > neck > head > eyes.
namespace tocalune::animals {

// These two also have earL, tail, frontLegL > frontShinL and hindLegL > hindShinL, with their twins on the right.
const Figure& giraffe();
const Figure& zebra();
/// It also has wingL and legL > shinL, with their twins.
const Figure& flamingo();

}  // namespace tocalune::animals
