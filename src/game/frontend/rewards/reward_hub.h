#pragma once

#include "engine/core/behaviour.h"
#include "engine/services/device.h"

namespace tocalune {
class Text;
}

namespace tocalune::Velkaro {

class DailyRewardsWindow;
class QuestWindow;
class SpinWheelController;

/// The hub of the reward windows: shows one at a time over the menu, and keeps the daily reward's timer.
class Main : public Behaviour {
public:
    static inline Ref<Main> instance;

    Ref<Object> MainMenu;  ///< the menu's root
    Ref<Velkaro::DailyRewardsWindow> DailyRewardsWindow;
    Ref<Velkaro::QuestWindow> QuestWindow;
    Ref<SpinWheelController> SpinWheelWindow;
    Ref<Text> rewardTimerText;
    LocalTime nextRewardTime;
    bool rewardAvailable = false;

    void ShowMainMenu(bool isTrue);
    /// Hiding a window shows the menu's root.
    void ShowDailyRewardsWindow(bool isTrue);
    void ShowQuestWindow(bool isTrue);
    void ShowSpinWheelWindow(bool isTrue);

    void OnClickDailyRewardsButton();
    void OnClickQuestButton();
    void OnClickSpinwheelButton();
    void OnClickCollectDailyRewards();

    void UpdateRewardTimerText();
    void CheckAndShowDailyReward();

    // Controls for trying the windows out, which stand on no panel.
    void OnClickNextButton();
    void OnClickFinishMission();
    void OnClickKillEnemy();
    void OnClickUpgradeHero();
    void OnClickResetQuest();
    void OnClickResetDailyRewardsButton();

private:
    enum class Window { None, DailyRewards, Quests, SpinWheel };

    void onCreate() override;
    void onEnable() override { CheckAndShowDailyReward(); }
    void onUpdate() override { UpdateRewardTimerText(); }

    void loadTimes();
    template <class Shown>
    void show(const Ref<Shown>& window, bool isTrue);
    void showOnly(Window window);
};

}  // namespace tocalune::Velkaro
