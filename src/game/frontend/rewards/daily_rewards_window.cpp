/*
 * Runs the daily rewards from sign-up to payout. ApplyValues fills the cells, which may move the
 * shared selection, and then sets the claim button to match. A claim is recorded, paid and shown,
 * after which the timer restarts and the cells are filled again. The result panel closes itself,
 * and the window with it, after a pause.
 */
#include "game/frontend/rewards/daily_rewards_window.h"

#include "engine/services/preferences.h"
#include "game/frontend/rewards/quest_manager.h"
#include "game/frontend/rewards/reward_hub.h"
#include "game/frontend/rewards/reward_result.h"
#include "game/frontend/rewards/reward_times.h"
#include "game/frontend/rewards/sound_controller.h"
#include "game/shared/sound_manager.h"

namespace tocalune::Velkaro {
namespace {

// One preference per day: day 3 is kept under "reward_claimed_3".
std::string claimedKey(int day) {
    return "reward_claimed_" + std::to_string(day);
}

void restartRewardTimer(Main& hub) {
    // Fractions of a second are dropped: a claim at 10:15:30.7 sets the next time to 10:15:30 a
    // day later.
    hub.nextRewardTime = std::chrono::floor<std::chrono::seconds>(device().localNow()) + std::chrono::hours(24);
    storeTime(nextRewardTimeKey, hub.nextRewardTime);
    preferences().save();
    hub.UpdateRewardTimerText();
}

}  // namespace

void DailyRewardsWindow::ApplyValues() {
    // Stops at the shorter list, so surplus rewards get no cell and surplus cells keep their
    // contents.
    for (std::size_t i = 0; i < std::min(rewards.size(), rewardItemComponents.size()); ++i) {
        rewardItemComponents[i]->SetData(rewards[i]);
    }
    // Must follow the loop, because SetData can change the selected cell.
    RefreshClaimButton();
}

void DailyRewardsWindow::RefreshClaimButton() {
    const Ref<DailyRewardItem> cell = DailyRewardItem::selectedItem;
    // Without a selection the button is disabled; the other two checks need a cell.
    ClaimButton->interactable = cell && IsDailyRewardReadyToCollect(cell->day) && !IsDailyRewardClaimed(cell->day);
}

int DailyRewardsWindow::GetDaysSinceSignUp() const {
    const LocalTime now = device().localNow();
    // The first call records the sign-up time, so even this getter can write to the preferences.
    if (preferences().getText(signUpTimeKey).empty()) storeTime(signUpTimeKey, now);
    // Counts full 24-hour spans, not calendar dates: 47 hours after sign-up make 1 whole day, so
    // the result is 2. A stored time that yields no value counts as now and gives 1.
    const auto wholeDays = std::chrono::duration_cast<std::chrono::days>(now - storedTime(signUpTimeKey).value_or(now));
    return static_cast<int>(wholeDays.count()) + 1;
}

bool DailyRewardsWindow::IsDailyRewardClaimed(int day) const {
    return preferences().getInt(claimedKey(day)) == 1;
}

void DailyRewardsWindow::ClaimDailyReward(int day) {
    preferences().setInt(claimedKey(day), 1);
    // The claim above is already recorded, so a missing quest manager costs only the quest
    // progress.
    if (QuestManager::instance) {
        QuestManager::instance->OnAchieveQuestGoal(QuestGoals::COLLECT_DAILY_REWARDS);
    } else {
        logWarning("QuestManager.instance is NULL. Did you add QuestManager to the scene?");
    }
}

void DailyRewardsWindow::forgetClaims() {
    for (const RewardData& reward : rewards) preferences().remove(claimedKey(reward.day));
}

void DailyRewardsWindow::OnClickClaimButton() {
    const Ref<DailyRewardItem> cell = DailyRewardItem::selectedItem;
    if (cell && !IsDailyRewardClaimed(cell->day)) {
        // Marked before the payout, so a further click on the same cell fails the check above.
        ClaimDailyReward(cell->day);
        // Days start at 1 and the list at 0, so day 1 pays rewards[0]. at() throws if the day has
        // no entry, which relies on the list being in day order without gaps.
        payCoins(rewards.at(cell->day - 1).count);
        ShowResult(cell->day - 1);
        restartRewardTimer(*Main::instance);
        // Refills the cells so that the claimed one gets its tick, and updates the button.
        ApplyValues();
    }
    playButtonClick();
}

void DailyRewardsWindow::OnClickCloseButton() {
    Close();
    playButtonClick();
}

void DailyRewardsWindow::Close() {
    Main::instance->ShowDailyRewardsWindow(false);
}

void DailyRewardsWindow::ShowResult(int resultIndex) {
    startRoutine(result(resultIndex));
    playRewardSound("collection");
}

void DailyRewardsWindow::HideResult() {
    hideResultPanel(ResultPanel);
}

Routine DailyRewardsWindow::result(int resultIndex) {
    if (ResultPanel) {
        presentResultPanel(*ResultPanel);
        // An index out of range leaves the panel's icon and count as they were.
        if (resultIndex >= 0 && resultIndex < std::ssize(rewards)) {
            writeResult(*ResultIcon, *ResultCount, rewards[resultIndex].icon, rewards[resultIndex].count);
        }
    }
    // The wait and the closing happen even when no result panel is set.
    co_await seconds(resultDuration);
    HideResult();
    Close();
}

}  // namespace tocalune::Velkaro
