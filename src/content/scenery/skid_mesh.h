#pragma once

namespace tocalune {

class Scene;

/// Lets the scene's wheels leave skid marks of that width. Only wheels that are active in the first frame do, and
/// each vehicle's body must be on a root object.
void addSkidMesh(Scene& scene, float markWidth);

}  // namespace tocalune
