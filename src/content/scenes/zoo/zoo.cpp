#include "content/scenes/zoo/zoo.h"

#include "content/scenes/zoo/ad_break.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/hands.h"
#include "content/scenes/zoo/crowd.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/picnic_lawn.h"
#include "content/scenes/zoo/player.h"
#include "content/scenes/zoo/playground.h"

namespace tocalune {

void buildZoo(Scene& scene) {
    Zoo zoo{scene};
    addGrounds(zoo);
    addPlayer(zoo);
    addHands(zoo);
    addPlayground(zoo);
    addAdBreak(zoo.hud);
    addCrowd(zoo);
    addPicnicLawn(zoo);
}

}  // namespace tocalune
