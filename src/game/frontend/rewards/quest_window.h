#pragma once

#include "game/frontend/rewards/data_list.h"
#include "game/frontend/rewards/quest_item.h"

namespace tocalune::Velkaro {

/// Lists the quests, and pays and shows the reward of one that is claimed.
class QuestWindow : public Behaviour {
public:
    static inline Ref<QuestWindow> instance;

    Template QuestItemPrefab;
    Ref<Velkaro::DataList> DataList;
    Ref<Object> RewardClaimingPanel;
    Ref<Image> RewardClaimingIcon;
    Ref<Text> RewardClaimingCount;

    void Init() { Refresh(); }
    void Refresh();
    void Close();
    void ClaimQuest(const QuestItem& questItem);
    void GoQuest(const QuestItem& questItem);
    void HideRewardClaiming();

private:
    void onCreate() override;
    void onDisable() override { HideRewardClaiming(); }
    Routine showReward(QuestManager::RewardItem reward);
};

}  // namespace tocalune::Velkaro
