/*
 * Turns whole percentages into a target that the slider approaches a little in each update.
 */
#include "game/frontend/rewards/progress_bar.h"

namespace tocalune::Velkaro {

void ProgressBar::SetMaxValue(int maxValue) {
    _maxVal = maxValue;
    slider->setMaxValue(static_cast<float>(_maxVal));
    SetProgress(0);
}

void ProgressBar::SetProgress(int val) {
    // 50 becomes a target of 0.5; the text changes at once, ahead of the slider.
    _currentVal = static_cast<float>(val) / 100;
    if (progressText) progressText->text = std::to_string(val) + (showPercentage ? "%" : "");
}

void ProgressBar::onUpdate() {
    slider->setValue(lerp(slider->value(), _currentVal, 10 * deltaTime()));
}

}  // namespace tocalune::Velkaro
