/*
 * Rebuilds the list of quests and carries out claims. A claim marks the quest, pays it, starts the
 * timed reward panel and then refreshes, so that the row is drawn with its new claim state.
 */
#include "game/frontend/rewards/quest_window.h"

#include "game/frontend/rewards/reward_hub.h"
#include "game/frontend/rewards/reward_result.h"

namespace tocalune::Velkaro {

void QuestWindow::onCreate() {
    instance = this;
    HideRewardClaiming();
}

void QuestWindow::Refresh() {
    if (!DataList) return;
    // Rows are keyed by quest index: SetData wakes those still in the table, and the others stay
    // hidden.
    DataList->Clear();
    DataListOptions rows;
    rows.prefab = QuestItemPrefab;
    for (const QuestManager::Quest& quest : QuestManager::instance->quests) rows.list.push_back({.index = quest.index});
    DataList->SetData(rows);
}

void QuestWindow::Close() {
    Main::instance->ShowQuestWindow(false);
}

void QuestWindow::ClaimQuest(const QuestItem& questItem) {
    const auto& quest = questItem.GetQuest();
    if (!quest) return;
    // Must be read before the flag is set, or it would always be true and no coins would be paid.
    const bool paidBefore = QuestManager::instance->IsQuestClaimed(quest->index);
    QuestManager::instance->ClaimQuest(quest->index, true);
    if (!paidBefore && quest->rewards.type == QuestManager::RewardItem::Type::COIN) payCoins(quest->rewards.count);
    startRoutine(showReward(quest->rewards));
    Refresh();
}

void QuestWindow::GoQuest(const QuestItem& questItem) {
    if (!questItem.GetQuest()) return;
    logInfo("{}", nameOf(questItem.GetQuest()->goal));
    logInfo("You can add your own logic here!");
}

void QuestWindow::HideRewardClaiming() {
    hideResultPanel(RewardClaimingPanel);
}

// The reward is taken by value, so the routine has its own copy even if the row's quest is
// replaced.
Routine QuestWindow::showReward(QuestManager::RewardItem reward) {
    if (RewardClaimingPanel) {
        presentResultPanel(*RewardClaimingPanel);
        // A window with a panel needs the icon and the count set too, since both are dereferenced.
        writeResult(*RewardClaimingIcon, *RewardClaimingCount, reward.icon, reward.count);
    }
    co_await seconds(resultDuration);
    HideRewardClaiming();
    logInfo("Reward claimed. You can do your own logic here!");
}

}  // namespace tocalune::Velkaro
