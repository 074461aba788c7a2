/*
 * Draws a quest's row from the manager's table and the stored progress, and passes button clicks
 * to the quest window above. Value and claim state are read only while SetData runs, so a later
 * change shows after the next call. Widgets that are not set are skipped.
 */
#include "game/frontend/rewards/quest_item.h"

#include "game/frontend/rewards/quest_window.h"

namespace tocalune::Velkaro {

void QuestItem::SetData(const UIBehaviourOptions& data) {
    UIBehaviour::SetData(data);
    // The index must be a position in the table, as at() throws for one outside it.
    _quest = QuestManager::instance->quests.at(data.index);
    showQuest(*_quest);
}

void QuestItem::showQuest(const QuestManager::Quest& quest) {
    const int value = QuestManager::instance->GetQuestValue(quest.index);
    const bool claimed = QuestManager::instance->IsQuestClaimed(quest.index);

    if (DescriptionText) DescriptionText->text = quest.description;
    if (RewardIcon && RewardCountText) {
        RewardIcon->sprite = quest.rewards.icon;
        RewardCountText->text = std::to_string(quest.rewards.count);
    }
    if (ProgressText && ProgressBar) {
        ProgressText->text = fmt::format("{}/{}", value, quest.maxValue);
        // 3 of 4 gives 0.75 and so 75 percent; the clamp holds a value above the maximum at 100.
        const float share = clamp01(static_cast<float>(value) / static_cast<float>(quest.maxValue));
        ProgressBar->SetProgress(static_cast<int>(share * 100));
    }
    if (GoButton && ClaimButton) {
        GoButton->setActive(!claimed && value != quest.maxValue);
        ClaimButton->setActive(!claimed && value >= quest.maxValue);
    }
    if (ProgressBar) ProgressBar->object().setActive(!claimed);
    if (ClaimedLabel) ClaimedLabel->setActive(claimed);
    if (BG) BG->color = claimed ? ClaimedColor : Color::white();
}

void QuestItem::OnClickGoButton() {
    Up<QuestWindow>()->GoQuest(*this);
}

void QuestItem::OnClickClaimButton() {
    Up<QuestWindow>()->ClaimQuest(*this);
}

}  // namespace tocalune::Velkaro
