#pragma once

#include "engine/core/behaviour.h"
#include "game/services/reward_code.h"

namespace tocalune {

class Slider;
class Text;

/// The one entry to everything that is paid for with an ad.
class RewardedLoadingAds : public Behaviour {
public:
    static inline Ref<RewardedLoadingAds> ins;  ///< the one enabled last

    int chkreward = 0;  ///< the code dispatched last

    // Nothing reads these.
    Ref<Slider> SliderBar;
    Ref<Text> loadingTxt;
    float Loading_Time = 9;
    bool once = false;

    /// Runs the flow of that RewardCode, and clicks.
    void setvalue(int value);
    /// Runs the flow whose code was stored last.
    void updatepref();
    void rewardshowstart() {}

private:
    void onEnable() override;
};

/// Passes a RewardCode to the entry; false when there is none. A button binds it with
/// `button.onClick.add(button, requestReward, RewardCode::FreeCoins)`.
bool requestReward(int code);

}  // namespace tocalune
