/*
 * Puts each reward code through three situations: its ad plays, the connection is gone, or no ad
 * could be loaded. A row of the table names the scene, the kind of ad and a check for the reward.
 * The fixture enters that scene before the row prepares it, because the preparations reach into
 * the scene's objects. requestReward then starts the flow, while the scripted mediation records
 * the ads shown and decides how a video ends. A last test requests the codes outside their scenes.
 */
#include "content/catalogue.h"
#include "content/models/hand_skins.h"
#include "engine/graphics/material.h"
#include "game/frontend/rewards/spin_wheel_controller.h"
#include "game/frontend/selection_manager.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/services/ads_rig.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/shared/coins.h"

namespace tocalune {
namespace {

using enum AdFormat;

enum class Offline { Nothing, Notice, Grants };

struct Flow {
    const char* name;
    int code;
    const char* scene;
    AdFormat ad;
    Offline offline;
    // Has to be false in the prepared scene, because the tests expect refusals as well as grants.
    bool (*granted)();
    void (*prepare)() = [] {};
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

PlayerController& player() {
    return *PlayerController::Instance;
}

void aimAtGun() {
    PlayerController::PendingGunReward = player().gunItem->get<Gun>();
}

// Doubling 7 coins gives exactly 14, so a balance above 14 can only be the larger gift of
// FreeCoins.
void fillPurse() {
    preferences().setInt("Coins", 7);
}

// GunPickup and ThrownObject both start with a pending gun and end with one in hand, but the first
// must clear the pending gun and the second must keep it.
const std::vector<Flow> flows{
    {"GunPickup", 0, "Tocalune", Interstitial, Offline::Grants,
     [] { return player().CurrentGun() && !PlayerController::PendingGunReward; }, aimAtGun},
    {"SpinWheel", 1, "MainMenu", Rewarded, Offline::Nothing,
     [] { return Velkaro::SpinWheelController::ins->turning(); },
     [] { findFirst<Velkaro::SpinWheelController>(Among::All)->object().setActive(true); }},
    {"ClaimDouble", 2, "MainMenu", Rewarded, Offline::Nothing, [] { return coinBalance() == 14; }, fillPurse},
    {"FreeCoins", 3, "MainMenu", Rewarded, Offline::Nothing, [] { return coinBalance() > 14; }, fillPurse},
    {"ThrownObject", 4, "Tocalune", Rewarded, Offline::Notice,
     [] { return player().CurrentGun() && PlayerController::PendingGunReward; }, aimAtGun},
    {"ThrowPoo", 5, "Tocalune", Rewarded, Offline::Notice, [] { return !player().pooLocked; },
     [] { player().pooLocked = true; }},
    {"ThrowPee", 6, "Tocalune", Rewarded, Offline::Notice, [] { return !player().peeLocked; },
     [] { player().peeLocked = true; }},
    {"PlayerUnlock", 7, "Character Selection", Rewarded, Offline::Notice,
     [] { return SelectionManager::instance->tempUnlocks.at(2) == true; },
     [] { SelectionManager::instance->ClickModel(2); }},
    {"ClaimDoubleGameplay", 8, "Tocalune", Rewarded, Offline::Nothing, [] { return coinBalance() == 14; }, fillPurse},
    {"HandTexture", 9, "Tocalune", Interstitial, Offline::Nothing,
     [] { return player().PlayerHandMaterial->mainTexture() == handSkins()[0]; }},
    {"CarUnlock", 10, "Tocalune", Interstitial, Offline::Nothing,
     [] { return UI_Manager::Instance->Carplayer->active(); }},
    {"ShopDoor", 11, "Tocalune", Interstitial, Offline::Nothing,
     [] { return !UI_Manager::Instance->UnlockDoorButton->activeSelf(); },
     [] { UI_Manager::Instance->UnlockDoorButton->setActive(true); }},
    {"BikeUnlock", 12, "Tocalune", Interstitial, Offline::Nothing,
     [] { return UI_Manager::Instance->BikeplayerContrller->active(); }},
};

struct RewardedFlow : testing::TestWithParam<Flow>, AdsRig {
    RewardedFlow() : AdsRig(gameCatalogue()) {}

    void enter() {
        // The tests compare the whole list of shown ads, so entering the scene must not show one.
        start({{"FiveMenuAd", false}});
        run.load(flow.scene);
        run.frame();
        flow.prepare();
    }
    static bool noticeShows() { return Ads_Manager::instance->NoAdLoaded->active(); }

    const Flow& flow = GetParam();
};

TEST_P(RewardedFlow, GrantsWithItsInterstitialOrWhenItsVideoPays) {
    enter();
    requestReward(flow.code);
    ASSERT_EQ(mediation.shown, Formats{flow.ad});
    // An interstitial's reward is there without waiting for a close. A video closed unpaid gives
    // nothing, and neither does the second one while it is still open; only its paid close grants.
    if (flow.ad == Rewarded) {
        mediation.close(false);
        settle();
        requestReward(flow.code);
        EXPECT_FALSE(flow.granted());
        mediation.close(true);
    }
    EXPECT_TRUE(flow.granted());
}

TEST_P(RewardedFlow, Offline) {
    enter();
    // The connection goes after the ads had their frames to load, so a loaded ad must not be shown
    // offline either.
    run.device.setOnline(false);
    requestReward(flow.code);
    EXPECT_EQ(mediation.shown, Formats{});
    EXPECT_EQ(flow.granted(), flow.offline == Offline::Grants);
    EXPECT_EQ(noticeShows(), flow.offline == Offline::Notice);
}

TEST_P(RewardedFlow, WithNoAdReady) {
    // Set before entering, since the networks load during the start, and on both, so that neither
    // has an ad to offer.
    mediation.fill = second.fill = Fill::Fails;
    enter();
    requestReward(flow.code);
    EXPECT_EQ(flow.granted(), flow.ad == Interstitial);
    EXPECT_EQ(noticeShows(), flow.ad == Rewarded);
    EXPECT_EQ(timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, RewardedFlow, testing::ValuesIn(flows), testing::PrintToStringParamName());

TEST(RewardedFlows, AnUnknownCodeOrAMissingTargetGrantsNothing) {
    AdsRig rig;
    rig.start();
    for (const int code : {-1, 13}) requestReward(code);
    // The preference holds the last code requested, even one that has no flow.
    EXPECT_EQ(preferences().getInt("Reward"), 13);
    EXPECT_TRUE(rig.mediation.shown.empty());

    // Only the kept managers exist here. Every code still shows its ad, and settling after each
    // close lets the next one load.
    for (const Flow& flow : flows) {
        requestReward(flow.code);
        rig.mediation.close(flow.ad == Rewarded);
        rig.settle();
    }
    EXPECT_EQ(rig.mediation.shown.size(), flows.size());
    EXPECT_EQ(rig.run.log.count("Reward Game"), 0);
}

}  // namespace
}  // namespace tocalune
