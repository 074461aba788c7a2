/*
 * Fills one day's cell from its reward and the window's answers about that day. The cells share a
 * single static selection, which the window reads to decide what can be claimed.
 */
#include "game/frontend/rewards/daily_reward_item.h"

#include "game/frontend/rewards/daily_rewards_window.h"

namespace tocalune::Velkaro {

void DailyRewardItem::SetData(const RewardData& reward) {
    Icon->sprite = reward.icon;
    CountText->text = std::to_string(reward.count);
    day = reward.day;

    // The cell must lie below the window in the hierarchy, since the result is used unchecked.
    const Ref<DailyRewardsWindow> window = object().getInParents<DailyRewardsWindow>();
    const bool ready = window->IsDailyRewardReadyToCollect(day);
    const bool claimed = window->IsDailyRewardClaimed(day);
    GreenPanel->setActive(ready);
    Glow->setActive(!claimed && selectedItem == this);
    DayPanel->color = ready && !claimed ? Color{0, 1, 0, 1} : Color::white();
    TickMark->setActive(claimed);
    // Each ready, unclaimed cell takes the selection as it is filled. With days 1 to 3 open,
    // filling them in order leaves day 3 selected.
    if (ready && !claimed) SetSelected(true);
}

void DailyRewardItem::SetSelected(bool isTrue) {
    if (selectedItem && selectedItem != this) selectedItem->Glow->setActive(false);
    Glow->setActive(isTrue);
    // Passing false only removes the glow; the selection itself stays.
    if (isTrue) selectedItem = this;
}

}  // namespace tocalune::Velkaro
