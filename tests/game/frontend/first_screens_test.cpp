/*
 * Follows a new player through the first screens: the consent question, the loading countdown, the
 * typed story and the cut-scene. The tests with the real front end enter a scene, click its
 * buttons and wait for the next scene, while the countdown and the typing are tested on bare
 * objects. Much depends on timing, so the waits are chosen to fall just before or after the moment
 * something changes.
 */
#include "engine/ui/image.h"
#include "game/frontend/auto_type.h"
#include "game/frontend/front_end_fixture.h"
#include "game/frontend/splash_scene.h"
#include "game/services/remote_configuration_setting.h"

namespace tocalune {
namespace {

using FirstScreens = FrontEndTest;

TEST_F(FirstScreens, ConsentIsAskedForOnceAndTheAdsWaitForIt) {
    enter("Consent");
    // Longer than the whole loading time, to show that nothing moves on without an answer.
    run.wait(6);
    EXPECT_TRUE(shown("consentadPanel"));
    // The remote configuration does not even exist until consent is given.
    EXPECT_FALSE(RemoteConfigurationSetting::instance);
    EXPECT_EQ(run.services.analytics.events, std::vector<std::string>{"Game_Start"});

    click("Okbutton");
    run.frame();
    EXPECT_EQ(textOf("ProgressTxt"), "01%");
    // The bar takes about five seconds: it is full after 4.9, and the scene changes within the
    // next 0.2.
    run.wait(4.9f);
    EXPECT_EQ(textOf("ProgressTxt"), "100%");
    run.wait(0.2f);
    EXPECT_EQ(activeSceneName(), "Intro");

    // The restart keeps the stored answer, so the second visit goes on to the intro without a
    // click.
    run.restart();
    enter("Consent");
    EXPECT_FALSE(shown("consentadPanel"));
    EXPECT_TRUE(reaches("Intro"));
}

TEST(LoadingCountdown, CountsOnScaledTimeThenShowsItsDoneTextForHalfASecond) {
    TestRun run;
    // A sixteenth is exact in binary, so the frame counts below add up without rounding: eight
    // frames are precisely half a second.
    run.frameTime = 1.0f / 16;
    Object& screen = createObject("Screen");
    auto& splash = screen.add<Splashscene>();
    splash.countDuration = 2;
    splash.loadingText = screen.add<Text>();
    splash.fillBar = screen.add<Image>();

    run.wait(1);
    setTimeScale(0);
    run.wait(3);
    // One of the two seconds has been counted; the three that passed at time scale 0 must add
    // nothing.
    EXPECT_NEAR(splash.fillBar->fillAmount, 0.5f, 0.04f);

    setTimeScale(1);
    ASSERT_TRUE(run.waitUntil([&] { return splash.loadingText->text == "100%"; }, 1));
    // The full percentage is visible for a frame before the countdown declares itself finished.
    EXPECT_FALSE(splash.countingDone);
    run.frame();
    EXPECT_EQ(splash.loadingText->text, "Done!");
    EXPECT_TRUE(splash.countingDone);

    // Seven frames make 0.4375 seconds, still short of the half second; the eighth completes it.
    run.frame(7);
    EXPECT_NE(activeSceneName(), "MainMenu");
    run.frame();
    EXPECT_EQ(activeSceneName(), "MainMenu");
}

TEST(AutoTypeTest, TypesWholeCharactersAndThenOffersItsButton) {
    TestRun run;
    // The object stays inactive until the text and the pause are set, so the typing does not start
    // on an unfinished label.
    Object& object = createObject("Story").setActive(false);
    auto& label = object.add<Text>();
    label.text = "a🍌b";
    auto& typing = object.add<AutoType>();
    typing.letterPause = 0.1f;
    typing.okButton = createObject("Ok");

    object.setActive(true);
    run.wait(0.15f);
    // The second character follows after one pause of 0.1. It takes four bytes in UTF-8, so typing
    // byte by byte would show a broken character here.
    EXPECT_EQ(label.text, "a🍌");
    run.wait(0.55f);
    EXPECT_EQ(label.text, "a🍌b");
    // The text has been complete for a while at 0.7 seconds, but the button waits a little longer.
    EXPECT_FALSE(typing.okButton->active());
    run.wait(0.2f);
    EXPECT_TRUE(typing.okButton->active());
}

TEST_F(FirstScreens, TheCutsceneSkipAsksTheChosenNetworkForAnAdOnlyIfItsSwitchIsOn) {
    // Skipped, or watched to its end, the cut-scene loads the zoo; gives the ads shown by each network.
    const auto adsShown = [&](bool switchOn, bool secondNetwork, bool skipped) {
        // The lists are emptied for each case, so their sizes count the ads of this run through
        // the cut-scene.
        run.services.mediation.shown.clear();
        run.services.second.shown.clear();
        run.restart();
        enter("Cutscene");
        run.wait(1);
        // The switches are set after the restart and the wait, on the instance that the skip will
        // read.
        RemoteConfigurationSetting::instance->thirdMenuAd = switchOn;
        RemoteConfigurationSetting::instance->thirdMenuAdAdmob = secondNetwork;
        if (skipped) {
            click("SkipButton");
        } else {
            run.wait(20);
            EXPECT_TRUE(shown("LoadingPanal"));
        }
        EXPECT_TRUE(reaches("Tocalune"));
        return std::pair<int, int>(run.services.mediation.shown.size(), run.services.second.shown.size());
    };
    // The choice of the second network has no effect while the switch is off.
    EXPECT_EQ(adsShown(false, true, true), std::pair(0, 0));
    EXPECT_EQ(adsShown(true, false, true), std::pair(1, 0));
    EXPECT_EQ(adsShown(true, true, true), std::pair(0, 1));
    // Watched to the end, the cut-scene shows no ad even with the switch on.
    EXPECT_EQ(adsShown(true, false, false), std::pair(0, 0));
}

}  // namespace
}  // namespace tocalune
