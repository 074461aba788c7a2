#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/curve.h"
#include "engine/ui/flat_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune::Velkaro {

class RewardItemComponent;

/// The wheel's window: picks a slice, turns the wheel to it, and pays what it shows.
class SpinWheelController : public Behaviour {
public:
    struct RewardItem {
        Sprite icon;
        int count = 0;  ///< coins
    };

    static inline Ref<SpinWheelController> ins;

    /// Slice 0 stands under the needle at angle 0, and the others follow it counter-clockwise.
    std::vector<RewardItem> rewards;
    std::vector<Ref<RewardItemComponent>> rewardItemComponents;
    Ref<Object> Wheel;
    tocalune::Curve Curve;  ///< a turn's progress over its time, both 0..1; it must reach 1
    Ref<FlatTrigger> SpinWheelArrowCollider;
    Ref<Object> ResultPanel;
    Ref<Image> ResultIcon;
    Ref<Text> ResultCount;

    void Init() { ApplyValues(); }
    void ApplyValues();

    void SpinFromRewarded() { TurnWheel(); }
    /// Does nothing during a turn.
    void TurnWheel();
    bool turning() const { return _isStarted; }
    void OnTriggerNeedle();
    void SettleWheel();

    void ShowResult(int resultIndex);
    void HideResult();
    /// Does nothing during a turn, which would be lost.
    void Close();

private:
    void onCreate() override;
    void onDisable() override { HideResult(); }
    void onUpdate() override;
    Routine result(int resultIndex);

    bool _isStarted = false;
    float _startAngle = 0;  ///< degrees
    float _endAngle = 0;    ///< degrees
    int _randomRewardIndex = 0;
    float _currentRotationTime = 0;  ///< seconds
    float _maxRotationTime = 0;      ///< seconds
};

/// The picture and the count on one slice.
class RewardItemComponent : public Behaviour {
public:
    Ref<Image> Icon;
    Ref<Text> CountText;

    void SetData(const SpinWheelController::RewardItem& reward);
};

}  // namespace tocalune::Velkaro
