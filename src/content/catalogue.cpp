#include "content/catalogue.h"

#include "content/scenes/zoo/zoo.h"

namespace tocalune {

Catalogue gameCatalogue() {
    Catalogue catalogue;
    catalogue.scenes = {
        {"Tocalune", buildZoo, "Gameplay"},
    };
    return catalogue;
}

void applyLayerTable() {}

}  // namespace tocalune
