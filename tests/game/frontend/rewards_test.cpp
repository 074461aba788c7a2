/*
 * Tests the daily rewards, the quests, the spin wheel and their sounds in a bare menu that holds
 * the real reward windows. The hub opens one window or another, the windows pay into a shared coin
 * balance, and their times and claims are kept in the preferences. The tests call the button
 * handlers directly and move the device's clock to let days go by. Since the stored values survive
 * a restart, they can also check what a returning player finds.
 */
#include "content/scenes/frontend/rewards/reward_windows.h"
#include "content/widgets/widgets.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/rewards/daily_rewards_window.h"
#include "game/frontend/rewards/needle.h"
#include "game/frontend/rewards/quest_window.h"
#include "game/frontend/rewards/reward_hub.h"
#include "game/frontend/rewards/sound_controller.h"
#include "game/frontend/rewards/spin_wheel_controller.h"
#include "game/shared/coins.h"
#include "support/test_run.h"

namespace tocalune::Velkaro {
namespace {

using namespace std::chrono_literals;

/// A bare menu with the real reward windows.
Catalogue menuWithRewards() {
    // The catalogue holds this single scene, so nothing else of the front end takes part.
    return {.scenes = {{"MainMenu", [](Scene& scene) {
                            Object& root = addRect(addCanvas(scene, "Menu"), "Root");
                            root.add<MainMenuHandler>()._Coin = root.addChild("Coins").add<Text>();
                            addRewardWindows(scene, root);
                        }}}};
}

struct Rewards : testing::Test {
    /// Opens the menu, and takes its entrance bonus away again.
    void visit() {
        run.load("MainMenu");
        // Entering the menu pays a bonus of its own. With the balance back at 0, the sums below
        // consist of rewards alone.
        preferences().setInt("Coins", 0);
    }
    static Main& hub() { return *Main::instance; }
    static DailyRewardsWindow& daily() { return *hub().DailyRewardsWindow; }
    static SpinWheelController& wheel() { return *hub().SpinWheelWindow; }
    // The cast to a reference throws if the list holds another kind of item, so a wrong row fails
    // at once.
    static QuestItem& row(int index) { return dynamic_cast<QuestItem&>(*hub().QuestWindow->DataList->GetItem(index)); }

    TestRun run{menuWithRewards()};
};

TEST_F(Rewards, TheFirstVisitOffersDayOneAndAClaimStartsTheTimer) {
    visit();
    EXPECT_TRUE(daily().object().active());
    EXPECT_EQ(hub().rewardTimerText->text, "Reward Ready!");
    EXPECT_EQ(preferences().getText("sign_up_time"), "2026-03-01T09:00:00");

    daily().OnClickClaimButton();
    // The second click must pay nothing: the balance stays at 100.
    daily().OnClickClaimButton();
    EXPECT_EQ(coinBalance(), 100);
    EXPECT_EQ(daily().ResultCount->text, "x100");
    EXPECT_FALSE(daily().ClaimButton->interactable);
    run.frame();
    EXPECT_EQ(hub().rewardTimerText->text, "23:59:59");
    // The next reward is due 24 hours after the claim, and the time has reached the store without
    // the test asking for a save.
    EXPECT_EQ(run.store.stored.at("next_reward_time"), PreferenceValues::mapped_type("2026-03-02T09:00:00"));
    // The window shows the result for about three seconds and then closes by itself.
    run.wait(3.3f);
    EXPECT_FALSE(daily().object().active());
    hub().OnClickCollectDailyRewards();
    EXPECT_EQ(run.log.count("Reward not ready yet!"), 1);

    run.restart();
    visit();
    // The claim is remembered across the restart, so the window does not open again on the same
    // day.
    EXPECT_FALSE(daily().object().active());
    run.device.clockOrigin += 24h;
    visit();
    EXPECT_TRUE(daily().object().active());
    EXPECT_EQ(DailyRewardItem::selectedItem->day, 2);
}

TEST_F(Rewards, MissedDaysArePaidFromTheLatestAndCountTowardTheQuests) {
    visit();
    // Four days after signing up is day 5, because the day of signing up counts as day 1.
    run.device.clockOrigin += 4 * 24h;
    hub().OnClickDailyRewardsButton();
    for (const int day : {5, 4, 3, 2, 1}) {
        EXPECT_EQ(DailyRewardItem::selectedItem->day, day);
        daily().OnClickClaimButton();
    }
    // The five days together pay 1150, of which day 1 gave 100.
    EXPECT_EQ(coinBalance(), 1150);

    hub().OnClickQuestButton();
    EXPECT_FALSE(hub().MainMenu->active() || daily().object().active());
    // Five claims fill a quest for three and stop at its goal, while the quest for seven stands at
    // five and still offers its "go" button.
    EXPECT_EQ(row(1).ProgressText->text, "3/3");
    EXPECT_EQ(row(2).ProgressText->text, "5/7");
    EXPECT_TRUE(row(1).ClaimButton->active() && row(2).GoButton->active());

    row(1).OnClickClaimButton();
    row(1).OnClickClaimButton();
    // The quest adds 400 to the 1150 once, although its button was clicked twice.
    EXPECT_EQ(coinBalance(), 1550);
    EXPECT_TRUE(row(1).ClaimedLabel->active());
    EXPECT_FALSE(row(1).ClaimButton->active() || row(1).ProgressBar->object().active());
    // Refreshing the list after a claim must not leave old rows beside the new ones.
    EXPECT_EQ(hub().QuestWindow->DataList->object().children().size(), 3U);

    hub().OnClickResetQuest();
    hub().OnClickResetDailyRewardsButton();
    EXPECT_EQ(daily().GetDaysSinceSignUp(), 1);
    EXPECT_FALSE(daily().IsDailyRewardClaimed(1) || QuestManager::instance->IsQuestClaimed(1));
    hub().OnClickNextButton();
    EXPECT_EQ(daily().GetDaysSinceSignUp(), 2);
}

TEST_F(Rewards, StoredTimesThatCannotBeReadCountAsNow) {
    // These are, in turn, another format, a day that does not exist, an hour past 23, and a
    // trailing zone letter. If the last were read as 1 February, the player would be on day 29
    // instead of day 1.
    for (const char* text :
         {"01/03/2026 09:00:00", "2026-02-30T09:00:00", "2026-02-01T24:00:00", "2026-02-01T09:00:00Z"}) {
        preferences().setText("sign_up_time", text);
        preferences().setText("next_reward_time", text);
        visit();
        EXPECT_EQ(daily().GetDaysSinceSignUp(), 1) << text;
        EXPECT_TRUE(hub().rewardAvailable) << text;
    }
    // A time that can be read does count: the clock starts at 09:00:00, so the wait is about an
    // hour.
    preferences().setText("next_reward_time", "2026-03-02T10:00:01");
    visit();
    EXPECT_EQ(hub().rewardTimerText->text, "01:00:00");
}

TEST_F(Rewards, AWindowClosedDuringItsResultReopensWithoutIt) {
    visit();
    daily().OnClickClaimButton();
    // Opening another window closes the one before it while its result is still showing.
    hub().OnClickQuestButton();
    row(0).OnClickClaimButton();
    hub().OnClickSpinwheelButton();
    wheel().ShowResult(0);
    wheel().Close();
    for (const Ref<Object>& result :
         {daily().ResultPanel, hub().QuestWindow->RewardClaimingPanel, wheel().ResultPanel}) {
        // The windows around the panels are closed, so active() would be false in any case;
        // activeSelf() shows whether the panel itself was switched off.
        EXPECT_FALSE(result->activeSelf()) << result->name;
    }
}

TEST_F(Rewards, TheSliceUnderTheNeedleIsTheOneThatPays) {
    visit();
    hub().OnClickSpinwheelButton();
    const Ref<Needle> needle = findFirst<Needle>();
    const auto gapToNeedle = [&needle](const Ref<RewardItemComponent>& slice) {
        return glm::distance(uiFrame(slice->CountText->object()).centre(), uiFrame(needle->object()).centre());
    };
    // Each turn after the first begins while the last result still shows.
    for (int turn = 0; turn < 8; ++turn) {
        const int before = coinBalance();
        wheel().SpinFromRewarded();
        // Closing during a turn must not stop it: the wheel still has to come to rest and pay.
        wheel().Close();
        // The needle must be pushed aside by more than 20 degrees, which shows that the pegs
        // really reach it.
        EXPECT_TRUE(run.waitUntil([&needle] { return needle->RectTransform->localEuler().z > 20; }, 1));
        ASSERT_TRUE(run.waitUntil([] { return !wheel().turning(); }, 9.1f));
        // Finds the slice whose label lies nearest to the needle on the screen, independent of the
        // index that the controller chose.
        const auto under = std::ranges::min(wheel().rewardItemComponents, {}, gapToNeedle);
        EXPECT_EQ(std::to_string(coinBalance() - before), under->CountText->text);
    }
    // After the last result the window closes by itself, and the needle has swung back to rest.
    run.wait(3.4f);
    EXPECT_FALSE(wheel().object().active());
    EXPECT_EQ(needle->RectTransform->localEuler().z, 0);

    const int winnings = coinBalance();
    run.restart();
    // The winnings were stored without a save from the test, so the restart finds them again.
    EXPECT_EQ(coinBalance(), winnings);
}

TEST_F(Rewards, AFourthSoundCutsOffTheOldestOfThree) {
    visit();
    SoundController& player = *SoundController::instance;
    const Ref<AudioSource> first = player.PlaySoundEffect("spin_win", false, 1);
    // An unknown name gives no source and must not use up one of the three.
    EXPECT_FALSE(player.PlaySoundEffect("unknown", false, 1));
    EXPECT_NE(player.PlaySoundEffect("spin_tuk", false, 1), first);
    EXPECT_NE(player.PlaySoundEffect("spin_tuk", false, 1), first);
    // All three sources are busy, so the one that started first is taken over for the new sound.
    EXPECT_EQ(player.PlaySoundEffect("collection", true, 1), first);
    // The source that played this sound now plays another, so a search by the old name finds
    // nothing.
    EXPECT_FALSE(player.GetAudioSource("spin_win"));
    player.StopAllSounds();
    EXPECT_FALSE(first->playing());
}

}  // namespace
}  // namespace tocalune::Velkaro
