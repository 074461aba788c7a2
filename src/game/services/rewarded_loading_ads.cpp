/*
 * Turns a reward code into a call of the matching rewarded flow. requestReward passes the code to
 * the instance enabled last, setvalue stores it as a preference, and updatepref reads it back and
 * picks the flow from a table. Nothing is dispatched until a RewardedVideoAdz has started.
 */
#include "game/services/rewarded_loading_ads.h"

#include <array>

#include "engine/services/preferences.h"
#include "game/services/rewarded_video_adz.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

// Carries the code from setvalue to updatepref, so calling updatepref alone repeats the flow
// stored last.
constexpr const char* rewardKey = "Reward";

/// By RewardCode.
constexpr std::array flows{
    &RewardedVideoAdz::ShowrewardedAD,
    &RewardedVideoAdz::SpinWheelReward,
    &RewardedVideoAdz::RewardClaim2x,
    &RewardedVideoAdz::freecoinEvent,
    &RewardedVideoAdz::IsthrownObjectfn,
    &RewardedVideoAdz::IsthrownPoofn,
    &RewardedVideoAdz::IsthrownPeefn,
    &RewardedVideoAdz::playerUnlockfun,
    &RewardedVideoAdz::rewadedad2XClaimGameplay,
    &RewardedVideoAdz::rewadedadHandtextureGameplay,
    &RewardedVideoAdz::rewadedadMonkeytoCarPlaychanged,
    &RewardedVideoAdz::rewadedadShopDoorOpenfun,
    &RewardedVideoAdz::rewadedadBikeControllerfun,
};

}  // namespace

void RewardedLoadingAds::setvalue(int value) {
    logDebug("rewardcall");
    preferences().setInt(rewardKey, value);
    updatepref();
    playButtonClick();
}

void RewardedLoadingAds::updatepref() {
    chkreward = preferences().getInt(rewardKey);
    RewardedVideoAdz* adz = RewardedVideoAdz::ins.get();
    // The table has 13 entries, so codes 0 to 12 dispatch: 2 calls RewardClaim2x, while -1 and 13
    // are ignored. Its order has to match RewardCode.
    if (adz && chkreward >= 0 && chkreward < std::ssize(flows)) (adz->*flows[chkreward])();
    logDebug("adcallllReward");
}

void RewardedLoadingAds::onEnable() {
    ins = this;
    // Lifts any pause still in force when the object is enabled.
    setTimeScale(1);
    once = false;
}

// True means only that the code was passed on; an unknown code returns true as well.
bool requestReward(int code) {
    if (!RewardedLoadingAds::ins) return false;
    RewardedLoadingAds::ins->setvalue(code);
    return true;
}

}  // namespace tocalune
