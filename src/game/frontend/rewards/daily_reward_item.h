#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune::Velkaro {

struct RewardData {
    Sprite icon;
    int count = 0;  ///< coins
    int day = 0;    ///< from 1
};

/// One day's cell in the daily rewards window above it.
class DailyRewardItem : public Behaviour {
public:
    static inline Ref<DailyRewardItem> selectedItem;

    Ref<Image> Icon;
    Ref<Text> CountText;
    Ref<Image> DayPanel;
    Ref<Object> GreenPanel;  ///< shows once the day has come
    Ref<Object> Glow;        ///< shows while it is selected
    Ref<Object> TickMark;    ///< shows once it is claimed
    int day = 0;

    void SetData(const RewardData& reward);
    void SetSelected(bool isTrue);
    int GetDay() const { return day; }
};

}  // namespace tocalune::Velkaro
