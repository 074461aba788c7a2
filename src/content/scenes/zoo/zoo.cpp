/*
 * Assembles the zoo scene by handing one shared Zoo record to a fixed sequence of builders. The
 * record is a local variable, so its handles last only while the scene is being put together. The
 * calls run strictly in turn, so a builder can use a handle in the record only if an earlier call
 * has set it.
 */
#include "content/scenes/zoo/zoo.h"

#include "content/scenes/zoo/ad_break.h"
#include "content/scenes/zoo/barrows.h"
#include "content/scenes/zoo/crowd.h"
#include "content/scenes/zoo/elephant_patch.h"
#include "content/scenes/zoo/errands.h"
#include "content/scenes/zoo/fairground/fairground.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/hands.h"
#include "content/scenes/zoo/kiosks.h"
#include "content/scenes/zoo/main_gate.h"
#include "content/scenes/zoo/motor_park/motor_park.h"
#include "content/scenes/zoo/nursery.h"
#include "content/scenes/zoo/offers.h"
#include "content/scenes/zoo/orchard.h"
#include "content/scenes/zoo/pens.h"
#include "content/scenes/zoo/picnic_lawn.h"
#include "content/scenes/zoo/player.h"
#include "content/scenes/zoo/playground.h"
#include "content/scenes/zoo/pond.h"
#include "content/scenes/zoo/presents.h"
#include "content/scenes/zoo/shop.h"

namespace tocalune {

void buildZoo(Scene& scene) {
    // Only the scene is given here; the member defaults then make the scenery and add the HUD,
    // before the first builder runs.
    Zoo zoo{scene};
    addGrounds(zoo);
    addPlayer(zoo);
    addHands(zoo);
    addBarrows(zoo);
    addShop(zoo);
    addPlayground(zoo);
    addOrchard(zoo);
    addPens(zoo);
    addPond(zoo);
    addKiosks(zoo);
    addFairground(zoo);
    addMotorPark(zoo);
    addPresents(zoo);
    addElephantPatch(zoo);
    addMainGate(zoo);
    addNursery(zoo);
    addErrands(zoo);
    addPawParlour(zoo);
    addGunOffer(zoo);
    addAdBreak(zoo.hud);
    addCrowd(zoo);
    addPicnicLawn(zoo);
}

}  // namespace tocalune
