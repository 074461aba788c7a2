#pragma once

namespace tocalune {

class Object;

/// Rounds off every mesh on and below the object, at four times the triangles, for a model that fills the screen.
Object& refineForCloseUp(Object& model);

}  // namespace tocalune
