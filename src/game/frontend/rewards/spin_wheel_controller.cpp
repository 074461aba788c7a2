/*
 * Spins a prize wheel whose outcome is settled before it moves: TurnWheel picks the prize and the
 * end angle, onUpdate eases the wheel there along Curve, and SettleWheel shows the prize that was
 * picked. The needle only triggers a sound and has no say in the result. While _isStarted is set,
 * neither a second turn nor Close has any effect. Once the result has been shown for its time, the
 * window closes itself.
 */
#include "game/frontend/rewards/spin_wheel_controller.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/frontend/rewards/reward_hub.h"
#include "game/frontend/rewards/reward_result.h"
#include "game/frontend/rewards/sound_controller.h"

namespace tocalune::Velkaro {

void SpinWheelController::onCreate() {
    ins = this;
    HideResult();
}

void SpinWheelController::ApplyValues() {
    // Stops at the shorter of the two lists.
    for (std::size_t i = 0; i < std::min(rewards.size(), rewardItemComponents.size()); ++i) {
        rewardItemComponents[i]->SetData(rewards[i]);
    }
}

void SpinWheelController::TurnWheel() {
    if (_isStarted || rewards.empty()) return;
    // The last result would otherwise close the window in the middle of this turn.
    stopAllRoutines();
    HideResult();

    SpinWheelArrowCollider->object().setActive(true);
    SpinWheelArrowCollider->setEnabled(true);
    _isStarted = true;
    _startAngle = Wheel->localEuler().z;
    _randomRewardIndex = random().index(rewards.size());
    const int turns = random().between(10, 14);
    // With 7 rewards, index 3 gives 1080 / 7 = 154 degrees; dividing first would give 3 * 51 =
    // 153.
    const int sliceAngle = _randomRewardIndex * 360 / static_cast<int>(rewards.size());
    _currentRotationTime = 0;
    // 154 degrees and 10 turns end at -3754. The angle is absolute, so the wheel rests on the
    // picked slice wherever this turn began.
    _endAngle = static_cast<float>(-sliceAngle - turns * 360);
    _maxRotationTime = random().range(5, 9);
}

void SpinWheelController::onUpdate() {
    if (input().keyPressed(Key::Space)) TurnWheel();
    if (!_isStarted) return;

    // The turn ends only when Curve gives 1 or more; the clamp keeps higher values from carrying
    // the wheel past its end angle.
    const float progress = clamp01(Curve.at(_currentRotationTime / _maxRotationTime));
    Wheel->setLocalEuler({0, 0, lerp(_startAngle, _endAngle, progress)});
    if (progress >= 1) {
        _isStarted = false;
        SettleWheel();
    }
    _currentRotationTime += deltaTime();
}

void SpinWheelController::OnTriggerNeedle() {
    if (_isStarted) playRewardSound("spin_tuk");
}

void SpinWheelController::SettleWheel() {
    SpinWheelArrowCollider->setEnabled(false);
    ShowResult(_randomRewardIndex);
}

void SpinWheelController::ShowResult(int resultIndex) {
    startRoutine(result(resultIndex));
    playRewardSound("spin_win");
}

void SpinWheelController::HideResult() {
    hideResultPanel(ResultPanel);
}

void SpinWheelController::Close() {
    if (!_isStarted) Main::instance->ShowSpinWheelWindow(false);
}

Routine SpinWheelController::result(int resultIndex) {
    if (ResultPanel) {
        // The index wraps round, so 9 among 8 rewards means 1; the list must not be empty.
        const RewardItem& won = rewards.at(resultIndex % rewards.size());
        presentResultPanel(*ResultPanel);
        writeResult(*ResultIcon, *ResultCount, won.icon, won.count);
        // Paid before the wait, so a new turn, which stops this routine, does not lose the coins.
        payCoins(won.count);
    }
    co_await seconds(resultDuration);
    HideResult();
    Close();
}

void RewardItemComponent::SetData(const SpinWheelController::RewardItem& reward) {
    Icon->sprite = reward.icon;
    CountText->text = std::to_string(reward.count);
}

}  // namespace tocalune::Velkaro
