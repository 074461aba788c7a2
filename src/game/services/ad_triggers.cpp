/*
 * Ads are shown and hidden as the objects that hold these components are enabled and disabled.
 * Some components read Ads_Manager::instance at that moment and go by remote switches; those based
 * on AdsManagerUser keep the manager found at creation and check for a connection instead.
 * ShowInterstitialAdsScipt walks a table that pairs its own flags with remote switches.
 */
#include "game/services/ad_triggers.h"

#include <array>

#include "engine/core/search.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"

namespace tocalune {
namespace {

using Trigger = ShowInterstitialAdsScipt;

// Pointers to members let one loop read a different flag and switch for each row. A null
// fromSecondNetwork means that the mediation network serves the placement.
struct Placement {
    bool Trigger::*ownSwitch;
    bool RemoteValues::*remoteSwitch;
    bool RemoteValues::*fromSecondNetwork = nullptr;
};

// The order is the priority: if IsExitAds and IsPauesAds are both set and both allowed, the exit
// row wins because it comes first.
constexpr std::array<Placement, 11> placements{{
    {&Trigger::IsMainMenuOneAds, &RemoteValues::FirstMenuAd, &RemoteValues::FirstMenuAdAdmob},
    {&Trigger::IsMainMenuTwoAds, &RemoteValues::SecondMenuAd, &RemoteValues::SecondMenuAdAdmob},
    {&Trigger::IsMainMenuThreeAds, &RemoteValues::thirdMenuAd, &RemoteValues::thirdMenuAdAdmob},
    {&Trigger::IsMainMenuFourthAds, &RemoteValues::FourthMenuAd, &RemoteValues::FourthMenuAdAdmob},
    {&Trigger::IsMainMenuFiveAds, &RemoteValues::FiveMenuAd, &RemoteValues::FiveMenuAdAdmob},
    {&Trigger::IsMainMenuSixAds, &RemoteValues::SixMenuAd, &RemoteValues::SixMenuAdAdmob},
    {&Trigger::IsExitAds, &RemoteValues::IsExitAds},
    {&Trigger::IsPauesAds, &RemoteValues::IsPauesAds},
    {&Trigger::IsLevelFailAds, &RemoteValues::IsFailAds},
    {&Trigger::IsLevelCompleteAds, &RemoteValues::IsCompleteAds},
    {&Trigger::IsGameOtherAds, &RemoteValues::IsOtherAds},
}};

}  // namespace

void ShowBannerAds::onEnable() {
    const Ref<Ads_Manager> ads = Ads_Manager::instance;
    if (!ads) return;
    // Hiding comes before the switches are asked, so a banner whose switch reads as on still ends
    // up shown.
    if (!RemoteConfigurationSetting::instance) {
        ads->HideSmallBanner();
        ads->HideSmallBanner2();
    }
    if (remoteSwitch(&RemoteValues::AdBanner)) ads->ShowSmallBanner();
    if (remoteSwitch(&RemoteValues::AdBanner2)) ads->ShowSmallBanner2();
}

void ShowMediumBannerAds::onEnable() {
    if (!Ads_Manager::instance) return;
    if (remoteSwitch(&RemoteValues::IsShowMediumBannerAds)) {
        Ads_Manager::instance->ShowMediumBanner();
    } else {
        Ads_Manager::instance->HideMediumBanner();
    }
}

void ShowMediumBannerAds::onDisable() {
    if (Ads_Manager::instance) Ads_Manager::instance->HideMediumBanner();
}

void ShowInterstitialAdsScipt::onEnable() {
    if (!Ads_Manager::instance) return;
    for (const Placement& placement : placements) {
        // A row that is refused remotely does not end the search; a later row whose flag is also
        // set can still give the ad.
        if (!(this->*placement.ownSwitch) || !remoteSwitch(placement.remoteSwitch)) continue;
        if (placement.fromSecondNetwork && remoteSwitch(placement.fromSecondNetwork)) {
            Ads_Manager::instance->ShowAdmobInterstitial();
        } else {
            Ads_Manager::instance->ShowInterstitial();
        }
        return;
    }
}

void Adtext::onEnable() {
    if (!remoteSwitch(&RemoteValues::IsShowAdtext)) object().setActive(false);
}

void AdsManagerUser::onCreate() {
    mediation = findFirst<Ads_Manager>();
}

bool AdsManagerUser::canAsk() const {
    return mediation && device().online();
}

void BannerAdz::onEnable() {
    if (!canAsk()) return;
    mediation->ShowSmallBanner();
    mediation->ShowSmallBanner2();
}

void ShowMediumRectangle::onEnable() {
    if (canAsk()) mediation->ShowMediumBanner();
}

void ShowMediumRectangle::onDisable() {
    // Hiding needs no connection, so a rectangle shown online also goes away if the device has
    // gone offline since.
    if (mediation) mediation->HideMediumBanner();
}

void Show_Admob_InterstitialAd::onEnable() {
    if (canAsk()) mediation->ShowInterstitial();
}

}  // namespace tocalune
