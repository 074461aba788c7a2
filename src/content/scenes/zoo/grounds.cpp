#include "content/scenes/zoo/grounds.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenery/horizon.h"
#include "content/scenes/zoo/zoo.h"

namespace tocalune {

void addGrounds(Zoo& zoo) {
    zoo.scenery.add(kit::disc(70, palette::grass, 24));
    zoo.scenery.addBox({0, -1, 0}, {140, 2, 140});
    addHorizon(zoo.scene, 66);
}

}  // namespace tocalune
