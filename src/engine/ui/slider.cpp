/*
 * Clamps a value to its range and shows its share of the maximum as an image's fill.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace tocalune {

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.0f, maxValue_);
    if (fill) fill->fillAmount = maxValue_ > 0 ? value_ / maxValue_ : 0;
}

void Slider::setMaxValue(float maxValue) {
    maxValue_ = std::max(maxValue, 0.0f);
    // Clamps the old value to the new range and refreshes the fill.
    setValue(value_);
}

}  // namespace tocalune
