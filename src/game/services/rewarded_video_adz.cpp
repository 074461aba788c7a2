/*
 * Binds each rewarded flow to its grant, to one of two ways of asking for an ad, and to a rule for
 * being offline. afterVideo hands the grant to the ad manager as a callback, while
 * withInterstitial calls it at once. Both pass through mayAsk first, which refuses until onStart
 * has found an ad manager.
 */
#include "game/services/rewarded_video_adz.h"

#include "engine/core/search.h"
#include "game/services/ads_manager.h"

namespace tocalune {

void RewardedVideoAdz::onStart() {
    ins = this;
    mediation = findFirst<Ads_Manager>();
}

// GoOn skips the online test altogether, but neither rule gets past a missing ad manager.
bool RewardedVideoAdz::mayAsk(Offline offline) const {
    return mediation && (offline == Offline::GoOn || device().online());
}

void RewardedVideoAdz::afterVideo(Grant grant, Offline offline) {
    if (!mayAsk(offline)) return;
    // The video can outlast this object, so the callback holds a Ref and drops the grant if the
    // object has gone. The grant is captured by value because the parameter no longer exists by
    // then.
    mediation->ShowRewardedVideo([self = Ref(this), grant] {
        if (self) (self.get()->*grant)();
    });
}

void RewardedVideoAdz::withInterstitial(Grant grant, Offline offline) {
    if (!mayAsk(offline)) return;
    // The grant does not depend on whether an ad appeared. Offline, ShowrewardedAD uses GoOn and
    // still grants the gun, while rewadedadHandtextureGameplay uses DoNothing and changes nothing.
    mediation->ShowInterstitial();
    (this->*grant)();
}

void RewardedVideoAdz::ShowrewardedAD() {
    withInterstitial(&RewardedVideoAdz::Showrewarded, Offline::GoOn);
}

void RewardedVideoAdz::SpinWheelReward() {
    afterVideo(&RewardedVideoAdz::SpinWheelRewardAd, Offline::DoNothing);
}

void RewardedVideoAdz::RewardClaim2x() {
    afterVideo(&RewardedVideoAdz::RewardAd2x, Offline::DoNothing);
}

void RewardedVideoAdz::freecoinEvent() {
    afterVideo(&RewardedVideoAdz::RewardfreecoinEvent, Offline::DoNothing);
}

void RewardedVideoAdz::IsthrownObjectfn() {
    // Going on while offline only lets the request reach the ad manager; the gun still waits for
    // the callback.
    afterVideo(&RewardedVideoAdz::ShowrewardedIsthrownObjectEvent, Offline::GoOn);
}

void RewardedVideoAdz::IsthrownPoofn() {
    afterVideo(&RewardedVideoAdz::ShowrewardedIsthrownPoofnEvent, Offline::GoOn);
}

void RewardedVideoAdz::IsthrownPeefn() {
    afterVideo(&RewardedVideoAdz::ShowrewardedIsthrownPeefnfnEvent, Offline::GoOn);
}

void RewardedVideoAdz::playerUnlockfun() {
    afterVideo(&RewardedVideoAdz::playerUnlockfunEvent, Offline::GoOn);
}

void RewardedVideoAdz::rewadedad2XClaimGameplay() {
    afterVideo(&RewardedVideoAdz::rewadedad2XClaimGameplayEvent, Offline::DoNothing);
}

void RewardedVideoAdz::rewadedadHandtextureGameplay() {
    withInterstitial(&RewardedVideoAdz::rewadedadHandtextureGameplayEvent, Offline::DoNothing);
}

void RewardedVideoAdz::rewadedadMonkeytoCarPlaychanged() {
    withInterstitial(&RewardedVideoAdz::rewadedadMonkeytoCarPlaychangedEvent, Offline::DoNothing);
}

void RewardedVideoAdz::rewadedadShopDoorOpenfun() {
    withInterstitial(&RewardedVideoAdz::rewadedadShopDoorOpenfunEvent, Offline::DoNothing);
}

void RewardedVideoAdz::rewadedadBikeControllerfun() {
    withInterstitial(&RewardedVideoAdz::rewadedadBikeControllerfunEvent, Offline::DoNothing);
}

void RewardedVideoAdz::GameReward() {
    // This flow has no RewardCode, so requestReward cannot reach it.
    withInterstitial(&RewardedVideoAdz::GiveGameReward, Offline::DoNothing);
}

}  // namespace tocalune
