/*
 * Sets up the one manager that outlives scene changes and answers requests to show or hide ads. A
 * show request is checked against the connection, mostly against a remote switch too, and goes
 * ahead if the ad has loaded. A full-screen request that finds nothing ready asks for a load
 * instead, so that a later one can succeed, and an interstitial may fall through to the second
 * network. Starts missed while offline are made up on update, and again just before a mediation
 * interstitial or video is tried. Shared state links these requests to the event handlers that
 * finish them.
 */
#include "game/services/ads_manager.h"

#include "engine/core/per_run.h"
#include "engine/services/mediation_network.h"
#include "game/services/remote_configuration_setting.h"

namespace tocalune {
namespace {

constexpr int lowMemory = 1024;    // megabytes
constexpr float noticeLength = 1;  // seconds

// There is no default case, so a compiler with switch warnings on can point out a new enumerator.
// The return after the switch covers a value outside the enum.
AdSize sizeOf(BannerSize size) {
    switch (size) {
        case BannerSize::Small: return AdSize::Standard;
        case BannerSize::Smart: return AdSize::Smart;
        case BannerSize::LeaderBoard: return AdSize::Leaderboard;
        case BannerSize::Adaptive: return AdSize::AdaptiveFullWidth;
    }
    return AdSize::Standard;
}

AdPosition positionOf(BannerPos position) {
    switch (position) {
        case BannerPos::Top: return AdPosition::Top;
        case BannerPos::TopLeft: return AdPosition::TopLeft;
        case BannerPos::TopRight: return AdPosition::TopRight;
        case BannerPos::Bottom: return AdPosition::Bottom;
        case BannerPos::BottomLeft: return AdPosition::BottomLeft;
        case BannerPos::BottomRight: return AdPosition::BottomRight;
    }
    return AdPosition::Top;
}

}  // namespace

Ads_Manager::Shared& Ads_Manager::shared() {
    static PerRun<Shared> state;
    return state.get();
}

void Ads_Manager::onCreate() {
    device().keepScreenAwake();
    // The first manager created stays. A later one destroys its own object and leaves `instance`
    // alone.
    if (instance) {
        object().destroy();
    } else {
        instance = this;
        object().keepAcrossScenes();
    }

    // The comparison is strict: a device reporting 1024 gets NoAds, one reporting 1025 gets Ads.
    // The result gates the second network through secondNetworkUsable().
    if (device().memoryMegabytes() > lowMemory) {
        logDebug("ZQ >> System Memory is greater than 1024, Showing Ads");
        shared().adsStatus = AdType::Ads;
    } else {
        logDebug("ZQ >> System Memory is less than or equal to 1024, Not Showing Ads");
        shared().adsStatus = AdType::NoAds;
    }
    // The settings are converted once, here. Loading and showing the second network's banner read
    // the converted values, so a later change to the settings doesn't reach them.
    bannerSize = sizeOf(_AdmobBannerSize);
    AdmobBannerPos = positionOf(_AdmobBannerPos);
}

void Ads_Manager::onStart() {
    shared().OppenApp_Not_Shown = false;
}

void Ads_Manager::onUpdate() {
    makeUpMissedStarts();
}

void Ads_Manager::onDisable() {
    DestroyBannerAd();
    // Shared state outlives this manager. If it still said loaded or loading after the banner was
    // dropped, LoadAdmobSmallBanner would refuse every later request.
    shared().smallBannerStatus = AdLoadingStatus::NotLoaded;
    shared().isSmallBannerLoaded = false;
}

/// A network that finished starting while the device was offline has neither ads nor listeners, so a video loaded
/// later would pay nobody.
void Ads_Manager::makeUpMissedStarts() {
    // Each call clears its own flag once the device is online, so the work is done once and not on
    // every update.
    if (firstLoadsMissed_) requestFirstLoads();
    if (mediationStartMissed_) startMediationFormats();
}

void Ads_Manager::ShowInterstitial() {
    if (!device().online() || !remote().AdInter) return;
    makeUpMissedStarts();
    if (remote().OpenAdBeforeInter) ShowAppOpenAdBeforeInter();
    logDebug("Inters AppLovin Show Call");
    if (mediationNetwork().ready(LovinInterstitial)) {
        // Set before the ad takes the screen, so that the flag is already up when focus comes
        // back.
        shared().OppenApp_Not_Shown = true;
        logDebug("Inters AppLovin Will Display");
        mediationNetwork().show(LovinInterstitial);
        return;
    }
    logDebug("Inters AppLovin Not Loaded");
    LoadInterstitial();
    // The fallback runs after the mediation load has been asked for, so the first network refills
    // whichever way the switch stands.
    if (remoteSwitch(&RemoteValues::ConvterMaxAdToAdmobAd)) ShowAdmobInterstitial();
}

void Ads_Manager::ShowAdmobInterstitial() {
    if (!secondNetworkUsable() || !remote().AdInter) return;
    if (!device().online()) {
        logDebug("ZQ >> Admob:iad:ShowCall:Offline");
        return;
    }
    if (remote().OpenAdBeforeInter) ShowAppOpenAdBeforeInter();
    logDebug("ZQ >> Admob:iad:ShowCall");
    // Holding an ad isn't enough, since it may no longer be showable; in that case a new one is
    // requested below.
    if (interstitialAd && interstitialAd->canShow()) {
        logDebug("ZQ >> Admob:iad:WillDisplay");
        shared().OppenApp_Not_Shown = true;
        interstitialAd->show();
        return;
    }
    logDebug("ZQ >> Admob:Interstitial Ad No Inventory.");
    LoadAdmobInterstitial();
}

// Offline or with no video ready, the player sees the notice and `_delegate` is dropped without
// being called. No remote switch applies to videos.
void Ads_Manager::ShowRewardedVideo(RewardUserDelegate _delegate) {
    if (!device().online()) {
        EnableNoAdLoaded();
        return;
    }
    makeUpMissedStarts();
    logDebug("Reward AppLovin Show Call");
    if (mediationNetwork().ready(LovinRewarded)) {
        shared().OppenApp_Not_Shown = true;
        logDebug("Reward AppLovin Will Display");
        // Stored before the show call, because OnRewardedAdReceivedRewardEvent finds the delegate
        // only through the shared state.
        shared().NotifyReward = std::move(_delegate);
        mediationNetwork().show(LovinRewarded);
        return;
    }
    logDebug("Reward AppLovin Not Loaded");
    EnableNoAdLoaded();
    LoadRewardedVideo();
}

void Ads_Manager::EnableNoAdLoaded() {
    // Hiding first cancels the pending timer. With a notice raised at 0 s and again at 0.6 s, the
    // old timer would hide the second at 1.0 s; now it stays until 1.6 s.
    if (NoAdLoaded->activeSelf()) DisanleNoAd();
    NoAdLoaded->setActive(true);
    callAfter(noticeLength, &Ads_Manager::DisanleNoAd);
}

void Ads_Manager::DisanleNoAd() {
    NoAdLoaded->setActive(false);
    cancelCalls(&Ads_Manager::DisanleNoAd);
}

void Ads_Manager::ShowSmallBanner() {
    if (!device().online() || !remote().AdBanner || !isBannerShowing) return;
    mediationNetwork().showView(LovinBanner);
    logDebug("Show Banner");
}

void Ads_Manager::HideSmallBanner() {
    mediationNetwork().hideView(LovinBanner);
    logDebug("Hide Banner");
}

void Ads_Manager::ShowSmallBanner2() {
    // In adaptive mode LoadSmallBanner2 creates no second view, so there is nothing to show here.
    if (!device().online() || !isBanner2Showing || !remote().AdBanner2 || remote().AdBannerAdaptive) return;
    mediationNetwork().showView(LovinBanner2);
    logDebug("Show Banner2");
}

void Ads_Manager::HideSmallBanner2() {
    mediationNetwork().hideView(LovinBanner2);
    logDebug("Hide Banner2");
}

void Ads_Manager::ShowMediumBanner() {
    if (!device().online() || !remote().AdMrec || !isMRecShowing) return;
    logDebug("Show MRec AppLovin");
    // The view is hidden while it moves, so it doesn't jump across the screen. This is where a
    // changed `_MRecPosition` takes effect on an existing view.
    mediationNetwork().hideView(LovinMRec);
    mediationNetwork().moveView(LovinMRec, _MRecPosition);
    mediationNetwork().showView(LovinMRec);
    logDebug("Show MRec on New Position");
}

void Ads_Manager::HideMediumBanner() {
    logDebug("Hide MRec AppLovin");
    mediationNetwork().hideView(LovinMRec);
}

}  // namespace tocalune
