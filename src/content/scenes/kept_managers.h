#pragma once

namespace tocalune {

class Scene;

/// The managers that outlive every scene. Where they exist already, the second copies remove themselves.
void addKeptManagers(Scene& scene);

}  // namespace tocalune
