#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/frontend/rewards/daily_reward_item.h"

namespace tocalune::Velkaro {

/// Offers one reward for each day since the player first started the game.
class DailyRewardsWindow : public Behaviour {
public:
    Ref<Object> ResultPanel;
    Ref<Image> ResultIcon;
    Ref<Text> ResultCount;
    Ref<Button> ClaimButton;
    std::vector<RewardData> rewards;  ///< day 1 first
    std::vector<Ref<DailyRewardItem>> rewardItemComponents;

    void Init() { ApplyValues(); }
    void ApplyValues();
    void RefreshClaimButton();

    /// 1 on the first day.
    int GetDaysSinceSignUp() const;
    bool IsDailyRewardReadyToCollect(int day) const { return GetDaysSinceSignUp() >= day; }
    bool IsDailyRewardClaimed(int day) const;
    void ClaimDailyReward(int day);
    void forgetClaims();

    void OnClickClaimButton();
    void OnClickCloseButton();
    void Close();
    /// Hides the window without showing the menu.
    void offpanel() { object().setActive(false); }

    void ShowResult(int resultIndex);
    void HideResult();

private:
    void onDisable() override { HideResult(); }
    Routine result(int resultIndex);
};

}  // namespace tocalune::Velkaro
