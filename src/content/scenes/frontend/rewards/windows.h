#pragma once

#include "game/frontend/rewards/daily_rewards_window.h"
#include "game/frontend/rewards/quest_window.h"
#include "game/frontend/rewards/spin_wheel_controller.h"

/// The three reward windows. Each begins hidden.
namespace tocalune {

Velkaro::DailyRewardsWindow& addDailyRewardsWindow(Object& canvas);
Velkaro::QuestWindow& addQuestWindow(Object& canvas);
Velkaro::SpinWheelController& addSpinWheelWindow(Object& canvas);

}  // namespace tocalune
