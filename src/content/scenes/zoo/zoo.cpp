#include "content/scenes/zoo/zoo.h"

#include "content/scenes/zoo/ad_break.h"
#include "content/scenes/zoo/elephant_patch.h"
#include "content/scenes/zoo/errands.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/hands.h"
#include "content/scenes/zoo/crowd.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/picnic_lawn.h"
#include "content/scenes/zoo/main_gate.h"
#include "content/scenes/zoo/nursery.h"
#include "content/scenes/zoo/player.h"
#include "content/scenes/zoo/playground.h"

namespace tocalune {

void buildZoo(Scene& scene) {
    Zoo zoo{scene};
    addGrounds(zoo);
    addPlayer(zoo);
    addHands(zoo);
    addPlayground(zoo);
    addElephantPatch(zoo);
    addMainGate(zoo);
    addNursery(zoo);
    addErrands(zoo);
    addAdBreak(zoo.hud);
    addCrowd(zoo);
    addPicnicLawn(zoo);
}

}  // namespace tocalune
