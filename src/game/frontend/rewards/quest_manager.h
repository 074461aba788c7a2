#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"

namespace tocalune::Velkaro {

enum class QuestGoals { COMPLETE_MISSION, DESTROY_ENEMY, UPGRADE_HERO, COLLECT_DAILY_REWARDS };

std::string_view nameOf(QuestGoals goal);

/// The table of quests, and their progress in the preferences.
class QuestManager : public Behaviour {
public:
    struct RewardItem {
        enum class Type { COIN, GEM, BLUE_STONE, KEY };

        Type type = Type::COIN;
        Sprite icon;
        int count = 0;
    };

    struct Quest {
        int index = 0;  ///< its position in `quests`
        QuestGoals goal = QuestGoals::COMPLETE_MISSION;
        int maxValue = 1;
        std::string description;
        RewardItem rewards;
    };

    static inline Ref<QuestManager> instance;

    std::vector<Quest> quests;

    int GetQuestValue(int index) const;
    void SetQuestValue(int index, int value);
    bool IsQuestClaimed(int index) const;
    void ClaimQuest(int index, bool isTrue);
    /// Moves every quest with that goal on by one.
    void OnAchieveQuestGoal(QuestGoals goal);
    void ResetAllDailyQuests();

private:
    void onCreate() override { instance = this; }
};

}  // namespace tocalune::Velkaro
