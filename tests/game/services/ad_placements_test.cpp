/*
 * Checks the components that ask for ads by themselves: panel triggers, banners, a badge and two
 * timed breaks. Each test starts an AdsRig with chosen remote values, adds the component to an
 * object and reads what the scripted mediation and the second network were told to show. The break
 * tests share one warning panel, which the fixture hands to the component under test.
 */
#include "engine/ui/text.h"
#include "game/services/ad_breaks.h"
#include "game/services/ads_rig.h"

namespace tocalune {
namespace {

using Trigger = ShowInterstitialAdsScipt;

TEST(AdTriggers, APanelAsksForTheFirstOfItsPlacementsThatIsOn) {
    struct Case {
        std::vector<bool Trigger::*> placements;
        ConfigValues changes;
        std::size_t fromMediation;
        std::size_t fromSecond;
    };
    // With two placements set, one that is switched off remotely passes the request on, as
    // IsPauesAds does to IsGameOtherAds. When both are on, a single ad appears, not two. In the
    // second row the second network's switch for the disabled first placement has no effect.
    const std::vector<Case> cases{
        {{&Trigger::IsMainMenuThreeAds}, {{"thirdMenuAdAdmob", true}}, 0, 1},
        {{&Trigger::IsMainMenuOneAds, &Trigger::IsMainMenuTwoAds},
         {{"FirstMenuAd", false}, {"FirstMenuAdAdmob", true}},
         1,
         0},
        {{&Trigger::IsMainMenuSixAds}, {}, 0, 0},
        {{&Trigger::IsPauesAds, &Trigger::IsGameOtherAds}, {{"IsPauesAds", false}}, 1, 0},
        {{&Trigger::IsExitAds, &Trigger::IsGameOtherAds}, {}, 1, 0},
        {{&Trigger::IsLevelFailAds}, {{"IsFailAds", false}}, 0, 0},
    };
    for (const Case& c : cases) {
        // The loop variable refers to the vector's own element, so subtracting data() gives the
        // row number for a failure message.
        SCOPED_TRACE(&c - cases.data());
        AdsRig rig;
        rig.start(c.changes);
        rig.run.build([&](Scene& scene) {
            auto& trigger = scene.add("Panel").add<Trigger>();
            // Nothing calls the trigger directly, so its placements are set while the scene is
            // still being built.
            for (const auto placement : c.placements) trigger.*placement = true;
        });
        EXPECT_EQ(rig.mediation.shown.size(), c.fromMediation);
        EXPECT_EQ(rig.second.shown.size(), c.fromSecond);
    }
}

TEST(AdTriggers, TheRectangleGoesWithItsPanelAndTheBannerStays) {
    AdsRig rig;
    Object& earlyBadge = createObject("Badge");
    earlyBadge.add<Adtext>();
    EXPECT_FALSE(earlyBadge.active()) << "there is no remote configuration yet";

    const Ads_Manager& ads = rig.start();
    Object& panel = createObject("Panel");
    panel.add<ShowBannerAds>();
    panel.add<ShowMediumBannerAds>();
    panel.add<Adtext>();
    EXPECT_EQ(rig.mediation.visibleViews, (std::set{ads.LovinBanner, ads.LovinMRec}));
    panel.setActive(false);
    EXPECT_EQ(rig.mediation.visibleViews, std::set{ads.LovinBanner});
}

struct AdBreakTest : testing::Test, AdsRig {
    InapLoop& addLoop() {
        // The object stays inactive until the loop has its panel and texts, so it does not start
        // running without them.
        auto& loop = createObject("Loop").setActive(false).add<InapLoop>();
        loop.adbreak = panel;
        loop.breaktime = panel.add<Text>();
        loop.time = loop.object().add<Text>();
        loop.object().setActive(true);
        return loop;
    }
    adCheck& addCheck() {
        auto& check = createObject("Check").add<adCheck>();
        check.panel = panel;
        check.work = true;
        return check;
    }

    // Members are initialised after the base classes, so the rig is already running when the panel
    // is created.
    Object& panel = createObject("Warning").setActive(false);
};

TEST_F(AdBreakTest, TheLoopCountsWarnsAndBreaksAndNeverLeavesTheGameStopped) {
    start({{"GamePlayAdTime", 10.0f}});
    const InapLoop& loop = addLoop();
    run.frame();
    EXPECT_EQ(loop.time->text, "Ad in: 9");
    // With a period of 10 the warning covers the last five seconds: hidden at 4.9, shown at 5.1
    // with 4 on display, and replaced by the ad by 10.1.
    run.wait(4.9f);
    EXPECT_FALSE(panel.active());
    run.wait(0.2f);
    EXPECT_TRUE(panel.active());
    EXPECT_EQ(loop.breaktime->text, "4");
    run.wait(5);
    EXPECT_FALSE(panel.active());
    EXPECT_EQ(mediation.shown, Formats{AdFormat::Interstitial});

    // The first break ends in a display failure and the second finds no connection. Both have to
    // leave time running, and both are counted in analytics.
    mediation.events(AdFormat::Interstitial).displayFailed.raise("Broken");
    run.device.setOnline(false);
    run.wait(10.1f);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(run.services.analytics.events, (Units{"GamePlay_AD0", "GamePlay_AD0"}));
}

TEST_F(AdBreakTest, APeriodOfNothingMeansAMinute) {
    start({{"GamePlayAdTime", 0.0f}});
    EXPECT_EQ(addLoop().SetTimer, 60);
    EXPECT_EQ(addCheck().timer, 60);
}

TEST_F(AdBreakTest, TheCheckSkipsABlockedBreakAndWaitsOutAnOfflineOne) {
    start({{"GamePlayAdTime", 3.0f}});
    adCheck& check = addCheck();
    // The null entry has to be passed over, while the active object blocks the break. The timer
    // then starts again from 3, so about 2.9 is left after 3.1 seconds.
    check.checkPanel = {nullptr, createObject("Paused")};
    run.wait(3.1f);
    EXPECT_FALSE(panel.active());
    EXPECT_GT(check.timer, 2.8f);

    check.checkPanel.clear();
    run.device.setOnline(false);
    // Several periods of 3 seconds run out offline, and coming back online does not open the
    // warning within a second.
    run.wait(10);
    run.device.setOnline(true);
    run.wait(1);
    EXPECT_FALSE(panel.active());

    check.AdCheck();
    // The warning stands for a little over two seconds before the ad: at 2.1 it is up and nothing
    // has been shown, and by 2.3 the ad has replaced it.
    run.wait(2.1f);
    EXPECT_TRUE(panel.active());
    EXPECT_TRUE(mediation.shown.empty());
    run.wait(0.2f);
    EXPECT_FALSE(panel.active());
    EXPECT_EQ(mediation.shown, Formats{AdFormat::Interstitial});
}

}  // namespace
}  // namespace tocalune
