/*
 * Drives the play screen's hub through pause, scene exits, failure, success, coins and vehicles,
 * and measures when each delayed change happens. The fixture builds the real HUD and gives the hub
 * plain objects to switch on and off. A test calls a hub method as a button would, then follows
 * the result through expectAfter, whose calls chain: each one starts counting where the one before
 * it ended.
 */
#include "game/player/ui_manager.h"

#include <climits>

#include "content/scenes/zoo/hud.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/shared/coins.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

/// The real play screen, with bare objects for what the hub switches in the world.
class HubTest : public testing::Test {
protected:
    HubTest() {
        // Stored before the scene is built, so that the coin display starts from 150.
        preferences().setInt("Coins", 150);
        run.build([this](Scene& scene) {
            hub = addHud(scene).hub;
            // These start active and the next group inactive, so that a switch in either direction
            // shows as a change.
            for (Ref<Object>* shown : {&hub->PlayerCamera, &hub->Eelephant, &hub->MainPlayer})
                *shown = scene.add("Shown");
            for (Ref<Object>* hidden :
                 {&hub->Npcs, &hub->Npcs1, &hub->Carplayer, &hub->CarcontrollerController, &hub->CarplayerObject,
                  &hub->BikeplayerContrller, &hub->BikeplayerContrllercf2, &hub->BikeplayerObject}) {
                *hidden = scene.add("Hidden").setActive(false);
            }
        });
    }

    /// Expects the object's activity to become `active` after that many real seconds, and no sooner.
    void expectAfter(float seconds, const Ref<Object>& object, bool active) {
        // Real time is measured because the hub changes the time scale. An object that is already
        // in the wanted state ends the wait at once, and the elapsed time, near 0, then fails the
        // check below.
        const float began = realTime();
        EXPECT_TRUE(run.waitUntil([&] { return object->active() == active; }, seconds + 1)) << object->name;
        EXPECT_NEAR(realTime() - began, seconds, 0.06f) << object->name;
    }

    TestRun run;
    Ref<UI_Manager> hub;
};

TEST_F(HubTest, APauseHoldsWhoeverSetsTheTimeScaleAndDelaysWhatIsDue) {
    hub->PauseBtn();
    // Stands for other code that restarts time during a pause; the hub has to bring the scale back
    // to 0.
    setTimeScale(1);
    run.wait(3);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(audio().paused);

    hub->ResumeFunction();
    EXPECT_FALSE(audio().paused);
    // The full eight seconds still pass after the resume, so the three spent in the pause took
    // nothing off the delay.
    expectAfter(8, hub->Npcs1, true);
}

TEST_F(HubTest, EachWayOutLoadsItsSceneWithTimeRunning) {
    struct Case {
        void (UI_Manager::*operation)();
        const char* scene;
        bool silent;
    };
    for (const Case& exit :
         {Case{&UI_Manager::HomeFunction, "MainMenu", false}, Case{&UI_Manager::RestartFunction, "Tocalune", false},
          Case{&UI_Manager::NextFunction, "Tocalune", true}}) {
        // Loading a scene destroys the hub of the round before and empties the reference, so later
        // rounds build a new one. The first round uses the fixture's hub.
        if (!hub) run.build([this](Scene& scene) { hub = addHud(scene).hub; });
        hub->PauseBtn();
        ((*hub).*exit.operation)();
        run.frame();
        EXPECT_EQ(activeSceneName(), exit.scene);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(audio().paused, exit.silent);
    }
    EXPECT_EQ(preferences().getInt("Level"), 1);
}

TEST_F(HubTest, FailingSlowsTimeUnderItsPanel) {
    // Paused beforehand so that the return of the sound can be seen. It comes between 3.2 and 3.5
    // seconds after the panel, while time stays slowed.
    audio().paused = true;
    hub->FailFun();
    expectAfter(2, hub->FailPanal, true);
    run.wait(3.2f);
    EXPECT_TRUE(audio().paused);
    run.wait(0.3f);
    EXPECT_FALSE(audio().paused);
    EXPECT_FLOAT_EQ(timeScale(), 0.3f);
}

TEST_F(HubTest, SuccessCelebratesThenOffersTheWaysOnOnceTheSoundIsPaused) {
    hub->Success();
    // Counted from the call, the canvas goes at 3 seconds, the player camera returns at 8 and the
    // panel opens at 8.5.
    expectAfter(3, hub->canvas, false);
    EXPECT_FALSE(hub->PlayerCamera->active() || hub->Eelephant->active());
    expectAfter(5, hub->PlayerCamera, true);
    expectAfter(0.5f, hub->SuccessPanal, true);

    bool told = false;
    hub->onSuccessClosed.add(hub, [&told] { told = true; });
    hub->OnSuccessPanelClosed();
    EXPECT_TRUE(told);
    // The offer is still inactive when it is looked up, hence the search among all objects.
    expectAfter(2, findByName("SuccessOffer", Among::All), true);
    EXPECT_TRUE(audio().paused);
}

TEST_F(HubTest, TheTaskBannerShowsForTwoSeconds) {
    hub->ElsseeSuccess();
    expectAfter(1.3f, hub->SuccessPanal1, true);
    expectAfter(2, hub->SuccessPanal1, false);
}

TEST_F(HubTest, DoubledCoinsShowLaterAndNeverOverflow) {
    hub->rewadedad2XClaimGameplay();
    EXPECT_EQ(coinBalance(), 300);
    // The balance doubles at once but the display lags: it still reads 150 at 1.9 seconds, and
    // reads 300 by the time the particles go, at 1.9 + 3.1 = 5 seconds.
    run.wait(1.9f);
    EXPECT_EQ(hub->_Coin->text, "150");
    expectAfter(3.1f, hub->coinParticle, false);
    EXPECT_EQ(hub->_Coin->text, "300");

    // Twice INT_MAX does not fit in an int, so the balance has to stay at the limit instead of
    // wrapping round.
    hub->UpdateCoin(INT_MAX);
    hub->rewadedad2XClaimGameplay();
    EXPECT_EQ(coinBalance(), INT_MAX);
}

TEST_F(HubTest, AVehicleReplacesTheMonkeyAndIsParkedAgainLater) {
    struct Vehicle {
        void (UI_Manager::*enter)();
        void (UI_Manager::*leave)();
        Ref<Object> body, controls, parked;
    };
    for (const Vehicle& vehicle :
         {Vehicle{&UI_Manager::MonkeytoCarPlayerChanged, &UI_Manager::CarPlayertToMonkeyChanged, hub->Carplayer,
                  hub->CarcontrollerController, hub->CarplayerObject},
          Vehicle{&UI_Manager::MonkeytoBikePlayerChanged, &UI_Manager::BikePlayertToMonkeyChanged,
                  hub->BikeplayerContrller, hub->BikeplayerContrllercf2, hub->BikeplayerObject}}) {
        ((*hub).*vehicle.enter)();
        EXPECT_TRUE(vehicle.body->active() && vehicle.controls->active());
        EXPECT_FALSE(hub->MainPlayer->active() || hub->MainMonkeyController->active());
        ((*hub).*vehicle.leave)();
        EXPECT_FALSE(vehicle.body->active() || vehicle.controls->active());
        EXPECT_TRUE(hub->MainPlayer->active() && hub->MainMonkeyController->active());
        // Waiting for the parked vehicle also finishes the car's round before the bike's begins,
        // so no delayed switch of the first runs into the second.
        expectAfter(15, vehicle.parked, true);
    }
}

}  // namespace
}  // namespace tocalune
