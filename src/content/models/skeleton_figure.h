#pragma once

#include "content/models/figure.h"

namespace tocalune {

/// A cartoon skeleton, on the joints of a person.
const Figure& skeletonFigure();
/// A person's outline on the same joints, white and seen from within, so that the skeleton shows inside it.
const Figure& silhouetteFigure();

}  // namespace tocalune
