#pragma once

#include "engine/core/component.h"

namespace tocalune {

class Image;

/// Shows a value between 0 and a maximum as the fill of an image.
class Slider : public Component {
public:
    Ref<Image> fill;

    float value() const { return value_; }
    /// Held within the range.
    void setValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float maxValue);

private:
    void onEnable() override { setValue(value_); }

    float value_ = 0;
    float maxValue_ = 1;
};

}  // namespace tocalune
