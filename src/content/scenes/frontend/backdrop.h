#pragma once

namespace tocalune {

class Object;
class Scene;

/// A sunny corner of the zoo behind the menus, with its camera. Gives the top of a round stage in the left half of the
/// view, whose front faces the camera; it keeps its place among the controls on a screen of any shape.
Object& addBackdrop(Scene& scene);

}  // namespace tocalune
