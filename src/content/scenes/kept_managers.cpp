#include "content/scenes/kept_managers.h"

#include "engine/core/scene.h"

namespace tocalune {

void addKeptManagers(Scene& /*scene*/) {}

}  // namespace tocalune
