/*
 * Puts two trigger zones through one shared template. Each must offer its own button to an object
 * tagged Player, take it back when that object leaves, and switch its own object off when its wait
 * ends. The handlers are called directly, so no physics contact has to happen first.
 */
#include "game/vehicles/unlock_zones.h"

#include "engine/physics/collider.h"
#include "game/player/ui_manager.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

template <class Zone>
void expectOffersUntilItsWaitEnds(Ref<Object> UI_Manager::*field) {
    TestRun run;
    Object& button = createObject("Unlock").setActive(false);
    auto& hub = createObject("Hub").add<UI_Manager>();
    hub.*field = button;
    hub.setEnabled(false);  // it lacks the rest of its screen
    Behaviour& zone = createObject("Zone").add<Zone>();
    Collider& walker = createObject("Walker").add<SphereCollider>(1.0f);

    zone.onTriggerEnter(walker);
    EXPECT_FALSE(button.active()) << "it is not the player";
    walker.object().tag = "Player";
    zone.onTriggerEnter(walker);
    EXPECT_TRUE(button.active());

    Zone::Instance->Wait(1);
    // Leaving at 0.9 s of the 1 s wait hides the button but not the zone, which goes off by 1.1 s.
    run.wait(0.9f);
    zone.onTriggerExit(walker);
    EXPECT_FALSE(button.active());
    EXPECT_TRUE(zone.object().active());
    run.wait(0.2f);
    EXPECT_FALSE(zone.object().active());
}

TEST(UnlockZones, EachShowsItsOwnButtonToThePlayerUntilItsWaitEnds) {
    expectOffersUntilItsWaitEnds<CarTrigger>(&UI_Manager::UnlockCarButton);
    expectOffersUntilItsWaitEnds<BikeforTrigger>(&UI_Manager::UnlockBikeButton);
}

}  // namespace
}  // namespace tocalune
