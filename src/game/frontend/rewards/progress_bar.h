#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace tocalune::Velkaro {

/// A bar that glides to its percentage.
class ProgressBar : public Behaviour {
public:
    Ref<Slider> slider;
    Ref<Text> progressText;  ///< optional
    bool showPercentage = false;

    void SetMaxValue(int maxValue);
    void SetProgress(int val);

private:
    void onUpdate() override;

    int _maxVal = 0;
    float _currentVal = 0;  ///< the slider's target
};

}  // namespace tocalune::Velkaro
