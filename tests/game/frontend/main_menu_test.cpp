/*
 * Tests the main menu through the real front end: the chain of selection steps, the coin balance,
 * the link for ratings, the sound switches and the clock. The tests click objects by name, then
 * read the labels, the active scene or the preferences. Remote settings are changed after the menu
 * has been entered, on the live instance.
 */
#include <limits>

#include "engine/audio/audio_source.h"
#include "game/frontend/front_end_fixture.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/menu_widgets.h"
#include "game/services/remote_configuration_setting.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

using MainMenu = FrontEndTest;

TEST_F(MainMenu, TheFirstGateThatIsOffEndsTheChainInTheZoo) {
    const char* const steps[] = {"PlayBtnFun",     "ModeSelect",      "WeatherSelect",  "DayNightSelect",
                                 "ElephantSelect", "EnvirmentSelect", "CagePanalSelect"};
    // Each row names the setting to switch off, the last step that can then be taken, and the
    // scene that follows.
    const std::tuple<bool RemoteValues::*, std::string, std::string> cases[] = {
        {&RemoteValues::SecondMenuAd, "WeatherSelect", "Tocalune"},
        {&RemoteValues::thirdMenuAd, "ElephantSelect", "Tocalune"},
        {&RemoteValues::FourthMenuAd, "CagePanalSelect", "Tocalune"},
        {&RemoteValues::FirstMenuAd, "CagePanalSelect", "Character Selection"},
    };
    for (const auto& [switchedOff, lastStep, scene] : cases) {
        run.restart();
        enter("MainMenu");
        run.wait(0.2f);
        (*RemoteConfigurationSetting::instance).*switchedOff = false;

        std::string taken;
        for (const char* step : steps) {
            // Steps are clicked until the loading panel appears; the rest are passed over, so
            // `taken` keeps the step that ended the chain.
            if (!shown("LoadingPanal")) click(taken = step);
        }
        EXPECT_EQ(taken, lastStep);
        EXPECT_TRUE(reaches(scene)) << lastStep;
    }
}

TEST_F(MainMenu, EveryVisitPaysABonusAndTheBalanceNeverOverflows) {
    // Each visit pays 100, which makes 300 after three.
    for (int visit = 0; visit < 3; ++visit) enter("MainMenu");
    EXPECT_EQ(textOf("_Coin"), "300");

    MainMenuHandler& menu = *MainMenuHandler::Instance;
    menu.UpdateCoin(-50);
    menu.rewadedad2XClaim();
    menu.freecoinEvent();
    // Spending 50 leaves 250, and the two rewards together add 350.
    EXPECT_EQ(textOf("_Coin"), "600");

    // Adding the largest int to 600 would overflow, so the balance must stop at that largest
    // value, and the claim after it must not move it.
    menu.UpdateCoin(std::numeric_limits<int>::max());
    menu.rewadedad2XClaim();
    EXPECT_EQ(textOf("_Coin"), "2147483647");
}

TEST_F(MainMenu, OffersRateUsOnlyWithALink) {
    enter("MainMenu");
    run.wait(0.2f);
    EXPECT_FALSE(shown("RateUs"));

    RemoteConfigurationSetting::instance->israteus = "https://example.com/rate";
    // The button appears in the frame after the link is set, so it can be clicked only after this.
    run.frame();
    click("RateUs");
    EXPECT_EQ(run.device.openedLinks, std::vector<std::string>{"https://example.com/rate"});
}

TEST_F(MainMenu, EachSwitchMutesOnlyItsOwnSource) {
    // Any value but 0 means muted, not just 1.
    preferences().setInt("sound", 5);
    enter("MainMenu");
    const auto mutes = [] {
        return std::pair(SoundManager::Instance().sound->mute, SoundManager::Instance().bgMusic->mute);
    };
    EXPECT_EQ(mutes(), std::pair(true, false));

    click("SettingBtn");
    click("SoundBtn");
    click("MusicBtn");
    // The clicks turn both states round: the sound goes from 5 to 0 and is heard again, while the
    // music falls silent.
    EXPECT_EQ(mutes(), std::pair(false, true));
    EXPECT_EQ(preferences().getInt("sound"), 0);
    // The bar is shown while its source is muted.
    EXPECT_FALSE(findByName("SoundBtn")->child("OnAndOffBar")->active());
    EXPECT_TRUE(findByName("MusicBtn")->child("OnAndOffBar")->active());
}

TEST_F(MainMenu, TheRandomClockRunsDownToZeroAndStaysThere) {
    enter("MainMenu");
    RandomTimeDisplay& clock = *findFirst<RandomTimeDisplay>();
    // The texts compare like times because their fields have fixed widths. The start is at least
    // an hour, less what the first frame took.
    EXPECT_GE(textOf("timeText"), "00:59:59");

    clock.remainingTime = 24 * 3600 + 59 * 60;
    run.frame();
    // The time was 24:59:00, and the fraction of a second that the frame took off already shows as
    // a full second less. Hours do not wrap round at 24.
    EXPECT_EQ(textOf("timeText"), "24:58:59");
    clock.remainingTime = 0.5;
    // Two seconds against half a second left would give a negative time if it were not held at
    // zero.
    run.wait(2);
    EXPECT_EQ(textOf("timeText"), "00:00:00");
}

}  // namespace
}  // namespace tocalune
