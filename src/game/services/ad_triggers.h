#pragma once

#include "engine/core/behaviour.h"

/// Small components for panels: each asks for its ad whenever its panel is shown. The ad manager has the last word.
namespace tocalune {

class Ads_Manager;

/// Shows the banners that the remote configuration allows.
class ShowBannerAds : public Behaviour {
private:
    void onEnable() override;
};

/// Shows the medium rectangle with its panel, if the remote configuration says so.
class ShowMediumBannerAds : public Behaviour {
private:
    void onEnable() override;
    void onDisable() override;
};

/// Asks for one interstitial, for the first of its placements that the remote configuration has on.
class ShowInterstitialAdsScipt : public Behaviour {
public:
    bool IsMainMenuOneAds = false;
    bool IsMainMenuTwoAds = false;
    bool IsMainMenuThreeAds = false;
    bool IsMainMenuFourthAds = false;
    bool IsMainMenuFiveAds = false;
    bool IsMainMenuSixAds = false;
    bool IsExitAds = false;
    bool IsPauesAds = false;
    bool IsLevelFailAds = false;
    bool IsLevelCompleteAds = false;
    bool IsGameOtherAds = false;

    // Nothing reads these.
    bool IsFirstGameIntroAd = false;
    bool IsSecondGameIntroAd = false;

private:
    void onEnable() override;
};

/// The badge that marks a button as leading to an ad; it hides unless the remote configuration wants it.
class Adtext : public Behaviour {
private:
    void onEnable() override;
};

/// Base of the components that look for the ad manager once, when they are created.
class AdsManagerUser : public Behaviour {
public:
    Ref<Ads_Manager> mediation;

protected:
    void onCreate() override;
    bool canAsk() const;
};

/// Shows both banners.
class BannerAdz : public AdsManagerUser {
private:
    void onEnable() override;
};

/// Shows the medium rectangle with its panel.
class ShowMediumRectangle : public AdsManagerUser {
private:
    void onEnable() override;
    void onDisable() override;
};

/// Asks for an interstitial: the mediation network's, despite the name.
class Show_Admob_InterstitialAd : public AdsManagerUser {
private:
    void onEnable() override;
};

}  // namespace tocalune
