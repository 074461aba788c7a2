/*
 * Shows ads through the game's own manager while the ad clients work on background threads, and
 * checks rewards, pauses, focus and the spacing between ads. Game time moves only by the frames a
 * test runs, whereas loading is awaited through lines in the log. An ad must have been loaded
 * before it can be shown, so tests wait for the right line first where it matters.
 */
#include "app/services.h"
#include "content/scenes/kept_managers.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "platform/files/data_folder.h"
#include "support/bare_run.h"

namespace tocalune {
namespace {

/// The game's own managers over the real clients, each on its thread.
struct ThreadedHouseNetworks : testing::Test {
    ThreadedHouseNetworks() {
        Scene scene;
        world().build([&scene] { addKeptManagers(scene); });
        ads = Ads_Manager::instance;
        awaitLog("Rewarded ad loaded");
    }

    // The count covers the whole run, so asking for 2 means the first load and the one after it.
    void awaitLog(std::string_view line, int times = 1) {
        EXPECT_TRUE(run.waitForThreads([&] { return run.log.count(line) >= times; })) << line;
    }
    void wait(float seconds) {
        // Time passes in frames of 0.1 s, and rounding keeps a float error from losing one: 4.8 s
        // gives 48 frames.
        for (long left = std::lround(seconds * 10); left > 0; --left) run.frame(0.1f);
    }
    static void press(std::string_view button) { findByName(button)->get<Button>()->onClick.raise(); }

    // The order matters: the services need the folder's path when they are made, and members are
    // destroyed in reverse, so the folder outlasts them.
    TemporaryFolder folder;
    Services services{folder.path(), "", Threading::Background};
    BareRun run;
    Ref<Ads_Manager> ads;
};

TEST_F(ThreadedHouseNetworks, AVideoPaysOnlyWhenWatchedToItsEnd) {
    int grants = 0;
    ads->ShowRewardedVideo([&grants] { ++grants; });
    // The video can be closed somewhere between 4.8 and 5.1 s. Before that there is only the skip
    // button, which must not pay.
    wait(4.8f);
    EXPECT_FALSE(findByName("CloseAd"));
    press("SkipAd");
    awaitLog("Rewarded ad loaded", 2);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(timeScale(), 1);

    ads->ShowRewardedVideo([&grants] { ++grants; });
    wait(5.1f);
    press("CloseAd");
    // The skipped video was dismissed too, so this is the second such line.
    awaitLog("Rewarded ad dismissed", 2);
    EXPECT_EQ(grants, 1);
}

TEST_F(ThreadedHouseNetworks, FullScreenAdsQueueAndHoldTheGameUntilTheLastHasClosed) {
    ads->remoteSetting->OpenAdBeforeInter = true;
    ads->ShowInterstitial();
    // One call queues two ads. The second must show as soon as the first is closed, with no frame
    // in between, and the game stays paused across the change.
    for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial}) {
        EXPECT_EQ(services.ads.showing(), format);
        wait(0.8f);
        EXPECT_FALSE(findByName("CloseAd"));
        wait(0.5f);
        EXPECT_EQ(timeScale(), 0);
        EXPECT_TRUE(input().blocked());
        press("CloseAd");
    }
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(input().blocked());
    EXPECT_FALSE(Ads_Manager::shared().OppenApp_Not_Shown) << "the return of focus clears it";
}

TEST_F(ThreadedHouseNetworks, SwitchingWindowsDuringAnAdDoesNotGiveTheGameItsFocusBack) {
    struct FocusWatch : Behaviour {
        void onFocus(bool focused) override { heard.push_back(focused); }
        std::vector<bool> heard;
    };
    const auto& watch = createObject("Watch").add<FocusWatch>();
    ads->ShowInterstitial();
    wait(1.3f);
    run.engine.setFocus(false);
    run.engine.setFocus(true);
    // The ad and the switch of windows together count as one loss of focus, and the return waits
    // until the ad is closed.
    EXPECT_EQ(watch.heard, std::vector{false});
    press("CloseAd");
    EXPECT_EQ(watch.heard, (std::vector{false, true}));
}

TEST_F(ThreadedHouseNetworks, TheTwoNetworksFillOneInterstitialAMinuteBetweenThem) {
    awaitLog("Interstitial Ad loaded.");
    ads->ShowAdmobInterstitial();
    wait(1.3f);
    press("CloseAd");
    awaitLog("Interstitial Ad loaded.", 2);
    wait(58);
    // The first ad was shown 1.3 s before it was closed, so this call comes 59.3 s after it and is
    // refused. One second later the minute has passed.
    ads->ShowInterstitial();
    EXPECT_EQ(services.ads.showing(), std::nullopt);
    wait(1);
    ads->ShowInterstitial();
    EXPECT_EQ(services.ads.showing(), AdFormat::Interstitial);
}

}  // namespace
}  // namespace tocalune
