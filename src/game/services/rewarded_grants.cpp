#include "game/services/rewarded_video_adz.h"

namespace tocalune {

void RewardedVideoAdz::Showrewarded() {}

void RewardedVideoAdz::SpinWheelRewardAd() {}

void RewardedVideoAdz::RewardAd2x() {}

void RewardedVideoAdz::RewardfreecoinEvent() {}

void RewardedVideoAdz::ShowrewardedIsthrownObjectEvent() {}

void RewardedVideoAdz::ShowrewardedIsthrownPoofnEvent() {}

void RewardedVideoAdz::ShowrewardedIsthrownPeefnfnEvent() {}

void RewardedVideoAdz::playerUnlockfunEvent() {}

void RewardedVideoAdz::rewadedad2XClaimGameplayEvent() {}

void RewardedVideoAdz::rewadedadHandtextureGameplayEvent() {}

void RewardedVideoAdz::rewadedadMonkeytoCarPlaychangedEvent() {}

void RewardedVideoAdz::rewadedadShopDoorOpenfunEvent() {}

void RewardedVideoAdz::rewadedadBikeControllerfunEvent() {}

void RewardedVideoAdz::GiveGameReward() {logWarning("Reward Game");}

}  // namespace tocalune
