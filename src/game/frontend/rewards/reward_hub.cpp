/*
 * Switches between the menu and the reward windows and keeps the daily timer. onCreate loads the
 * stored times, and after that each update works out rewardAvailable from nextRewardTime. The
 * trial buttons either move quests on through the manager or rewrite the stored times and have the
 * daily window apply its values again.
 */
#include "game/frontend/rewards/reward_hub.h"

#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_widgets.h"
#include "game/frontend/rewards/daily_rewards_window.h"
#include "game/frontend/rewards/quest_window.h"
#include "game/frontend/rewards/reward_times.h"
#include "game/frontend/rewards/spin_wheel_controller.h"

namespace tocalune::Velkaro {

void Main::onCreate() {
    instance = this;
    loadTimes();
    showOnly(Window::None);
}

void Main::loadTimes() {
    const LocalTime now = device().localNow();
    // With no time to read, the next reward is due now, so the timer finds it ready at once.
    nextRewardTime = storedTime(nextRewardTimeKey).value_or(now);
    if (!preferences().hasText(nextRewardTimeKey)) {
        rewardAvailable = true;
        storeTime(nextRewardTimeKey, now);
    }
    // Written only when absent, so that later starts count the days from the same first moment.
    if (!preferences().hasText(signUpTimeKey)) storeTime(signUpTimeKey, now);
}

void Main::ShowMainMenu(bool isTrue) {
    if (MainMenu) MainMenu->setActive(isTrue);
}

// Works for any window type with object() and Init(). Init runs at each showing, after the window
// is activated, so its contents are set up anew every time it opens.
template <class Shown>
void Main::show(const Ref<Shown>& window, bool isTrue) {
    if (!window) return;
    window->object().setActive(isTrue);
    if (isTrue) {
        window->Init();
    } else {
        ShowMainMenu(true);
    }
}

void Main::ShowDailyRewardsWindow(bool isTrue) {
    show(DailyRewardsWindow, isTrue);
}

void Main::ShowQuestWindow(bool isTrue) {
    show(QuestWindow, isTrue);
}

void Main::ShowSpinWheelWindow(bool isTrue) {
    show(SpinWheelWindow, isTrue);
}

void Main::showOnly(Window window) {
    ShowDailyRewardsWindow(window == Window::DailyRewards);
    ShowQuestWindow(window == Window::Quests);
    ShowSpinWheelWindow(window == Window::SpinWheel);
    // Has to come last, because each window hidden above turns the menu on. With Quests chosen,
    // the other two do so, and this turns it off again.
    ShowMainMenu(window == Window::None);
}

void Main::OnClickDailyRewardsButton() {
    showOnly(Window::DailyRewards);
}

void Main::OnClickQuestButton() {
    showOnly(Window::Quests);
}

void Main::OnClickSpinwheelButton() {
    showOnly(Window::SpinWheel);
}

void Main::OnClickCollectDailyRewards() {
    if (rewardAvailable) {
        ShowDailyRewardsWindow(true);
    } else {
        logInfo("Reward not ready yet!");
    }
}

void Main::UpdateRewardTimerText() {
    const auto remaining = nextRewardTime - device().localNow();
    // Whole days are dropped and the rest is rounded down to seconds: 26 hours and 10 minutes left
    // give 7800 seconds, which is 2 hours and 10 minutes.
    const auto withinDay = std::chrono::floor<std::chrono::seconds>(remaining % std::chrono::days(1));
    rewardAvailable = remaining.count() <= 0;
    rewardTimerText->text = rewardAvailable ? "Reward Ready!" : clockText(static_cast<int>(withinDay.count()));
}

void Main::CheckAndShowDailyReward() {
    // Brings rewardAvailable up to the present moment before it is tested.
    UpdateRewardTimerText();
    if (rewardAvailable) ShowDailyRewardsWindow(true);
}

void Main::OnClickNextButton() {
    // The count is 1 on the first day, so going back by the full count leads to the next day: from
    // day 3, the sign-up moves to 3 days ago.
    storeTime(signUpTimeKey, device().localNow() - std::chrono::days(DailyRewardsWindow->GetDaysSinceSignUp()));
    preferences().save();
    DailyRewardsWindow->ApplyValues();
}

void Main::OnClickFinishMission() {
    QuestManager::instance->OnAchieveQuestGoal(QuestGoals::COMPLETE_MISSION);
}

void Main::OnClickKillEnemy() {
    QuestManager::instance->OnAchieveQuestGoal(QuestGoals::DESTROY_ENEMY);
}

void Main::OnClickUpgradeHero() {
    QuestManager::instance->OnAchieveQuestGoal(QuestGoals::UPGRADE_HERO);
}

void Main::OnClickResetQuest() {
    // Changes the stored values alone; rows already drawn keep their look until the quest window
    // refreshes.
    QuestManager::instance->ResetAllDailyQuests();
}

void Main::OnClickResetDailyRewardsButton() {
    preferences().remove(signUpTimeKey);
    preferences().remove(nextRewardTimeKey);
    DailyRewardsWindow->forgetClaims();
    // Has to follow the removals, since it writes a time only where the key is missing. Both
    // moments then become now.
    loadTimes();
    DailyRewardsWindow->ApplyValues();
}

}  // namespace tocalune::Velkaro
