#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class Ads_Manager;

/// The rewarded flows and their grants. A flow either grants when its video pays, or asks for an interstitial and
/// grants at once. A grant whose target is not in the scene does nothing.
class RewardedVideoAdz : public Behaviour {
public:
    static inline Ref<RewardedVideoAdz> ins;

    Ref<Ads_Manager> mediation;

    // The flows, in the order of their codes

    void ShowrewardedAD();
    void SpinWheelReward();
    void RewardClaim2x();
    void freecoinEvent();
    void IsthrownObjectfn();
    void IsthrownPoofn();
    void IsthrownPeefn();
    void playerUnlockfun();
    void rewadedad2XClaimGameplay();
    void rewadedadHandtextureGameplay();
    void rewadedadMonkeytoCarPlaychanged();
    void rewadedadShopDoorOpenfun();
    void rewadedadBikeControllerfun();
    void GameReward();

    // Their grants, in the same order

    void Showrewarded();
    void SpinWheelRewardAd();
    void RewardAd2x();
    void RewardfreecoinEvent();
    void ShowrewardedIsthrownObjectEvent();
    void ShowrewardedIsthrownPoofnEvent();
    void ShowrewardedIsthrownPeefnfnEvent();
    void playerUnlockfunEvent();
    void rewadedad2XClaimGameplayEvent();
    void rewadedadHandtextureGameplayEvent();
    void rewadedadMonkeytoCarPlaychangedEvent();
    void rewadedadShopDoorOpenfunEvent();
    void rewadedadBikeControllerfunEvent();
    void GiveGameReward();

private:
    enum class Offline { GoOn, DoNothing };
    using Grant = void (RewardedVideoAdz::*)();

    void onStart() override;
    bool mayAsk(Offline offline) const;
    void afterVideo(Grant grant, Offline offline);
    void withInterstitial(Grant grant, Offline offline);
};

}  // namespace tocalune
