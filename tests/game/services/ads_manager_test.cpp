/*
 * Runs Ads_Manager against two scripted ad networks, with the connection, clock and remote
 * configuration under the test's control. A fetch fills the remote values and starts the networks,
 * which load ads; showing and closing them leads to rewards, restarted time and further loads.
 * Tests call start() to get the manager, settle() to let pending answers arrive, and then compare
 * the loads and shows that each network recorded.
 */
#include "game/services/ads_rig.h"
#include "game/services/remote_values.h"

namespace tocalune {
namespace {

using namespace std::chrono_literals;
using enum AdFormat;

struct AdsManagerTest : testing::Test, AdsRig {
    // The absence is added to the device clock between losing and regaining focus, without running
    // a frame, so even a long one costs no test time.
    void returnAfter(std::chrono::milliseconds absence) {
        run.engine().setFocus(false);
        run.device.clockOrigin += absence;
        run.engine().setFocus(true);
    }
};

TEST(RemoteValues, BuiltInDefaultsAreTheStartValuesButForTheFirstAppOpenAndALongerBreak) {
    const ConfigValues builtIn = builtInConfiguration();
    EXPECT_EQ(builtIn.size(), 40U);
    EXPECT_TRUE(RemoteValues{}.FirstAppOpen);
    EXPECT_EQ(builtIn.at("FirstAppOpen"), ConfigValues::mapped_type(false));
    EXPECT_EQ(builtIn.at("GamePlayAdTime"), ConfigValues::mapped_type(180.0f));
    EXPECT_EQ(builtIn.at("AdBanner"), ConfigValues::mapped_type(RemoteValues{}.AdBanner));
}

TEST_F(AdsManagerTest, AFetchOverwritesEveryValueAndStartsTheNetworksEvenIfTheCoreFailed) {
    run.services.configuration.coreError = "no core";
    // The fetched set stands alone: a key it lacks does not fall back to the built-in value.
    // GamePlayAdTime is built in as 180 but reads 0 here, and AdBanner is given as a number where
    // a bool is expected.
    run.services.configuration.values = {{"AdInter", true}, {"AdBanner", 1.0f}, {"israteus", "https://zoo.example"}};
    const Ads_Manager& ads = start();
    const RemoteValues& remote = *RemoteConfigurationSetting::instance;

    EXPECT_EQ(run.log.count("no core"), 1);
    EXPECT_FALSE(remote.AdBanner) << "a value of the wrong type counts as missing";
    EXPECT_FALSE(remote.IsOtherAds);
    EXPECT_EQ(remote.GamePlayAdTime, 0);
    EXPECT_EQ(remote.israteus, "https://zoo.example");
    EXPECT_EQ(mediation.loads, (std::map<AdFormat, int>{{Interstitial, 1}, {Rewarded, 1}}));
    EXPECT_EQ(run.log.count(ads.MaxSdkKey), 0);
}

TEST_F(AdsManagerTest, ASecondFetchLoadsAgainButNothingIsHeardTwice) {
    Ads_Manager& ads = start();
    // The repeated fetch makes mediation load again, while the second network keeps the
    // interstitial it already has.
    run.services.configuration.request();
    settle();
    EXPECT_EQ(mediation.loads[Rewarded], 2);
    EXPECT_EQ(second.loads, Units{"house/interstitial"});

    int grants = 0;
    // Handlers subscribed once per fetch would run twice by now, giving two grants and two revenue
    // events.
    ads.ShowRewardedVideo([&grants] { ++grants; });
    mediation.events(Rewarded).revenuePaid.raise({"unit", "rewarded", "House", 0.25});
    mediation.close(true);
    EXPECT_EQ(grants, 1);

    const ScriptedAnalytics& sent = run.services.analytics;
    EXPECT_EQ(sent.events, Units{"ad_impression"});
    // The comparison starts at the second parameter, so the first one goes unchecked.
    EXPECT_EQ(Analytics::Parameters(sent.lastParameters.begin() + 1, sent.lastParameters.end()),
              (Analytics::Parameters{{"ad_source", "House"},
                                     {"ad_unit_name", "unit"},
                                     {"ad_format", "rewarded"},
                                     {"value", 0.25},
                                     {"currency", "USD"}}));
    ASSERT_EQ(sent.revenues.size(), 1);
    EXPECT_EQ(sent.revenues[0].revenue, 0.25);
}

TEST_F(AdsManagerTest, StartsMissedOfflineAreMadeUpSoThatAVideoStillPays) {
    run.device.setOnline(false);
    Ads_Manager& ads = start();
    EXPECT_TRUE(mediation.loads.empty());

    run.device.setOnline(true);
    // Regaining the connection is enough to make up the missed starts; the test does not fetch or
    // initialise again.
    settle();
    bool granted = false;
    ads.ShowRewardedVideo([&granted] { granted = true; });
    ASSERT_EQ(mediation.shown, Formats{Rewarded});
    mediation.close(true);
    EXPECT_TRUE(granted);
    EXPECT_EQ(second.loads, Units{"house/interstitial"});
}

TEST_F(AdsManagerTest, FailedLoadsBackOffUpToSixtyFourSecondsAndASuccessStartsOver) {
    // The delays below add up to 190 seconds, so coarse frames keep their number down. The
    // tolerance of 0.2 still covers four frames.
    run.frameTime = 0.05f;
    const auto secondsToNextLoad = [this] {
        const float from = gameTime();
        const int loads = mediation.loads[Interstitial];
        // The limit of 100 leaves room for the longest delay of 64 seconds.
        run.waitUntil([&] { return mediation.loads[Interstitial] > loads; }, 100);
        return gameTime() - from;
    };
    mediation.fill = Fill::Fails;
    Ads_Manager& ads = start();
    // Each failure in a row doubles the wait from 2 seconds on, and the last two show that it
    // stops growing at 64.
    for (const float delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextLoad(), delay, 0.2f);

    // One success clears the count of failures, so the next failed load waits 2 seconds again
    // instead of 64.
    mediation.fill = Fill::Succeeds;
    settle();
    mediation.fill = Fill::Fails;
    ads.LoadInterstitial();
    EXPECT_NEAR(secondsToNextLoad(), 2, 0.2f);
}

TEST(AdsManager, AnInterstitialFallsBackToTheSecondNetworkOnlyWhereItMay) {
    struct Case {
        const char* what;
        ConfigValues changes;
        int memory;
        std::size_t shown;
    };
    // Memory has to exceed 1024: 1025 allows the fallback and 1024 does not. The last two rows
    // have 4096, so there it is the remote switch that prevents the ad.
    for (const Case& c : std::vector<Case>{{"as built", {}, 1025, 1},
                                           {"low memory", {}, 1024, 0},
                                           {"no fallback", {{"ConvterMaxAdToAdmobAd", false}}, 4096, 0},
                                           {"no interstitials", {{"AdInter", false}}, 4096, 0}}) {
        AdsRig rig;
        rig.run.device.memory = c.memory;
        // Mediation never has an ad ready, so whatever appears must come from the second network.
        rig.mediation.fill = Fill::NeverAnswers;
        rig.start(c.changes).ShowInterstitial();
        EXPECT_EQ(rig.second.shown.size(), c.shown) << c.what;
    }
}

TEST_F(AdsManagerTest, ClosingEitherInterstitialRestartsTimeAndLoadsTheNext) {
    Ads_Manager& ads = start({{"OpenAdBeforeInter", true}});
    ads.ShowInterstitial();
    EXPECT_EQ(mediation.shown, (Formats{AppOpen, Interstitial}));
    // Stops time as a running ad might, so that the restart on closing can be seen.
    setTimeScale(0);
    mediation.close();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(mediation.loads[Interstitial], 2);

    ads.ShowAdmobInterstitial();
    setTimeScale(0);
    second.close();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(second.loads.size(), 2);
}

TEST_F(AdsManagerTest, TheNoVideoNoticeStaysForASecondAfterTheLastRequest) {
    Ads_Manager& ads = start();
    run.device.setOnline(false);
    // The requests come at 0 and 0.5 seconds and the check at 1.4. The notice is still up then
    // because the second request restarted its second; at 1.6, which is 1.1 after that request, it
    // is gone.
    for (const float pause : {0.5f, 0.9f}) {
        ads.ShowRewardedVideo([] { ADD_FAILURE(); });
        run.wait(pause);
    }
    EXPECT_TRUE(ads.NoAdLoaded->active());
    run.wait(0.2f);
    EXPECT_FALSE(ads.NoAdLoaded->active());
}

TEST_F(AdsManagerTest, BannersFollowTheirSwitches) {
    Ads_Manager& ads = start();
    EXPECT_TRUE(mediation.visibleViews.empty());
    ads.isShowBanner = ads.isDoubleBannerBanner = true;
    ads.InitializeMaxlovin();
    settle();
    EXPECT_EQ(mediation.visibleViews, (std::set{ads.LovinBanner, ads.LovinBanner2}));

    // The second banner is hidden by hand, and initialising again with the adaptive setting must
    // not bring it back. The first one moves to the top.
    ads.HideSmallBanner2();
    ads.remoteSetting->AdBannerAdaptive = true;
    ads.InitializeMaxlovin();
    settle();
    EXPECT_EQ(mediation.visibleViews, std::set{ads.LovinBanner});
    EXPECT_EQ(mediation.viewPositions[ads.LovinBanner], AdPosition::Top);
}

TEST_F(AdsManagerTest, TheSecondNetworksBannerLoadsOnceAndWaitsToBeShown) {
    // With the second network's interstitial switched off, its list of loads holds the banner
    // alone. The explicit load below must not add another.
    Ads_Manager& ads = start({{"AdmobBanner", true}, {"AdmobIntertital", false}});
    EXPECT_EQ(mediation.loads[Banner], 0);
    EXPECT_FALSE(second.bannerVisible);
    ads.LoadAdmobSmallBanner();
    ads.ShowAdmobSmallBanner();
    EXPECT_EQ(second.loads, Units{"house/banner"});
    EXPECT_TRUE(second.bannerVisible);
}

TEST_F(AdsManagerTest, OnlyTheFirstAppOpenAdShowsByItself) {
    start({{"FirstAppOpen", true}});
    // Closing the first ad loads a replacement, which then has to wait for a request.
    mediation.close();
    settle();
    EXPECT_EQ(mediation.loads[AppOpen], 2);
    EXPECT_EQ(mediation.shown, Formats{AppOpen});
}

TEST_F(AdsManagerTest, AReturnOfFocusShowsAnAdAfterMoreThanTenSecondsUnlessAnAdTookThePlayerAway) {
    start({{"InGameAppOpen", true}});
    const auto requests = [this] { return run.log.count("Show Call"); };
    returnAfter(0s);
    EXPECT_EQ(mediation.shown, Formats{AppOpen});
    // The time is counted from the last request, not per absence: 8 + 2 makes exactly 10 seconds,
    // which is not enough, and one more millisecond is.
    returnAfter(8s);
    returnAfter(2s);
    EXPECT_EQ(requests(), 1);
    returnAfter(1ms);
    EXPECT_EQ(requests(), 2);

    // A click on an ad explains the next loss of focus, so that return is let through without a
    // request however long it took. The excuse covers one return; the following one asks again.
    mediation.events(Banner).clicked.raise();
    returnAfter(60s);
    EXPECT_EQ(requests(), 2);
    returnAfter(0s);
    EXPECT_EQ(requests(), 3);
}

TEST_F(AdsManagerTest, TheThirdUnitStandsAloneAfterACloseButNotOnAReturn) {
    Ads_Manager& ads =
        start({{"AdmobAppOpen", true}, {"AppOpenAd3", true}, {"InGameAppOpen", true}, {"InGameAppOpen3", true}});
    // A return shows the first unit alone although InGameAppOpen3 is on, whereas closing the
    // interstitial further down brings up the first and the third.
    returnAfter(0s);
    EXPECT_EQ(second.shown, Units{"house/open-1"});
    second.close();
    settle();

    ads.ShowInterstitial();
    mediation.close();
    EXPECT_EQ(second.shown, (Units{"house/open-1", "house/open-1", "house/open-3"}));
}

TEST_F(AdsManagerTest, AnAppOpenAdExpiresAfterFourHours) {
    Ads_Manager& ads = start({{"AdmobAppOpen", true}});
    // The limit is exclusive: one second short of four hours the ad is still good, and at exactly
    // four hours it has expired.
    run.device.clockOrigin += 4h - 1s;
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());
    run.device.clockOrigin += 1s;
    // Asking for an expired ad shows nothing but starts a new load, which makes one available
    // after settling.
    ads.ShowAdmobAppOpenAd();
    EXPECT_TRUE(second.shown.empty());
    settle();
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());
}

}  // namespace
}  // namespace tocalune
