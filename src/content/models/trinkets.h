#pragma once

#include "content/models/kit_shape.h"

/// Small things that hang on more than one building.
namespace tocalune::trinkets {

/// Centred on its casing, with a keyhole on both sides.
kit::Shape padlock();
/// Up to five, tied at the origin.
kit::Shape balloons(int count, float radius, float stringLength);

}  // namespace tocalune::trinkets
