/*
 * Keeps progress and claim flags in the preferences under keys made from a quest's index, while
 * the quests themselves stay in the table. Achieving a goal and resetting both walk that table, so
 * stored entries for an index that has left it are not touched.
 */
#include "game/frontend/rewards/quest_manager.h"

#include <array>

#include "engine/services/preferences.h"
#include "game/shared/coins.h"

namespace tocalune::Velkaro {
namespace {

std::string valueKey(int index) {
    return "quest_value_" + std::to_string(index);
}

std::string claimedKey(int index) {
    return "quest_claimed_" + std::to_string(index);
}

}  // namespace

std::string_view nameOf(QuestGoals goal) {
    // The order must match QuestGoals, because the enumerator's value is the position here.
    constexpr std::array names{"COMPLETE_MISSION", "DESTROY_ENEMY", "UPGRADE_HERO", "COLLECT_DAILY_REWARDS"};
    return names.at(static_cast<std::size_t>(goal));
}

int QuestManager::GetQuestValue(int index) const {
    return preferences().getInt(valueKey(index));
}

void QuestManager::SetQuestValue(int index, int value) {
    preferences().setInt(valueKey(index), value);
}

bool QuestManager::IsQuestClaimed(int index) const {
    return preferences().getInt(claimedKey(index)) == 1;
}

void QuestManager::ClaimQuest(int index, bool isTrue) {
    preferences().setInt(claimedKey(index), isTrue ? 1 : 0);
}

void QuestManager::OnAchieveQuestGoal(QuestGoals goal) {
    for (const Quest& quest : quests) {
        if (quest.goal != goal) continue;
        // At 4 of 5 the value goes to 5 and stays there on further calls. maxValue must not be
        // negative, or the clamp's bounds would cross.
        SetQuestValue(quest.index, std::clamp(saturatingAdd(GetQuestValue(quest.index), 1), 0, quest.maxValue));
    }
}

void QuestManager::ResetAllDailyQuests() {
    for (const Quest& quest : quests) {
        SetQuestValue(quest.index, 0);
        ClaimQuest(quest.index, false);
    }
}

}  // namespace tocalune::Velkaro
