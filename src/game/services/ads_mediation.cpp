// The mediation network: starting its formats, loading them, and what their events do.

#include <algorithm>

#include "engine/services/mediation_network.h"
#include "game/services/ad_revenue.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"

namespace tocalune {
namespace {

constexpr float bannerWidth = 300;
// Caps the retry wait at 2^6 = 64 seconds.
constexpr int mostRetryDoublings = 6;

// For banners that keep a set width and a position chosen by the caller. The adaptive parameter is
// switched off explicitly rather than left to the network's default.
void createFixedBanner(const std::string& unit, AdPosition position) {
    mediationNetwork().createView(AdFormat::Banner, unit, position);
    mediationNetwork().setViewParameter(unit, "adaptive_banner", "false");
    mediationNetwork().setViewWidth(unit, bannerWidth);
}

// Takes no position, because an adaptive banner goes to the top whatever the manager's settings
// say.
void createAdaptiveBanner(const std::string& unit) {
    mediationNetwork().createView(AdFormat::Banner, unit, AdPosition::Top);
    mediationNetwork().setViewParameter(unit, "adaptive_banner", "true");
    mediationNetwork().setViewBackground(unit, Color{0, 0, 0, 1});
}

}  // namespace

// Starting

void Ads_Manager::InitializeMaxlovin() {
    // Consent is passed on before the start, so that it is in place when the network begins its
    // work.
    mediationNetwork().setUserConsent(true);
    logDebug("Initial Max AppLovin");
    // The listener goes on before start() is called, so the started event can't slip past, and
    // only once, however often this method runs.
    if (firstStartOf(&Ads_Manager::InitializeMaxlovin)) {
        mediationNetwork().started.add(this, &Ads_Manager::onMediationStarted);
    }
    mediationNetwork().start(MaxSdkKey);
}

// Marks the point from which units may be loaded. The network's start is asynchronous, so no
// format is touched before this event.
void Ads_Manager::onMediationStarted() {
    logDebug("InitSuccess");
    startMediationFormats();
}

void Ads_Manager::startMediationFormats() {
    // Being offline stops the whole batch before any format is started. The later attempt can then
    // run everything from the top, with nothing half done. An online pass clears the flag.
    mediationStartMissed_ = !device().online();
    if (mediationStartMissed_) return;
    // With the second network serving banners, both mediation banners stay off, whatever
    // `isDoubleBannerBanner` says.
    if (!isAdmobBanner) {
        InitializeSmallBanner();
        if (isDoubleBannerBanner) InitializeSmallBanner2();
    }
    if (!isAdmobAppOpen) InitializeAppOppen();
    // The medium rectangle, the interstitial and the video have no setting that hands them over,
    // so they start on every online pass.
    InitializeMediumBanner();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

/// Every fetch runs the starts again, but the network's events last for the run: each start listens only once.
bool Ads_Manager::firstStartOf(void (Ads_Manager::*start)()) {
    // The names of the starts serve as keys: each Initialize method passes its own address. A
    // copied method that passed another's address would never attach its listeners once that other
    // had run.
    if (std::ranges::find(startsMade_, start) != startsMade_.end()) return false;
    startsMade_.push_back(start);
    return true;
}

void Ads_Manager::InitializeSmallBanner() {
    if (firstStartOf(&Ads_Manager::InitializeSmallBanner)) {
        // Events are grouped by format, not by unit, so these listeners hear about every view of
        // the Banner format.
        auto& events = mediationNetwork().events(AdFormat::Banner);
        events.loaded.add(this, &Ads_Manager::OnBannerAdLoadedEvent);
        events.loadFailed.add(this, &Ads_Manager::OnBannerAdFailedEvent);
        events.clicked.add(this, &Ads_Manager::OnBannerAdClickedEvent);
        events.revenuePaid.add(this, &Ads_Manager::OnAdRevenuePaidEvent);
    }
    // Outside the check, so a repeated start still creates the banner under the current remote
    // values, while the listeners stay as they are.
    LoadSmallBanner();
}

void Ads_Manager::InitializeSmallBanner2() {
    // No revenue listener is added here. InitializeSmallBanner runs first and has put one on the
    // same Banner events; a second would report each payment twice.
    if (firstStartOf(&Ads_Manager::InitializeSmallBanner2)) {
        auto& events = mediationNetwork().events(AdFormat::Banner);
        events.loaded.add(this, &Ads_Manager::OnBannerAdLoadedEvent2);
        events.loadFailed.add(this, &Ads_Manager::OnBannerAdFailedEvent2);
        events.clicked.add(this, &Ads_Manager::OnBannerAdClickedEvent2);
    }
    LoadSmallBanner2();
}

void Ads_Manager::InitializeMediumBanner() {
    if (firstStartOf(&Ads_Manager::InitializeMediumBanner)) {
        auto& events = mediationNetwork().events(AdFormat::MediumRectangle);
        events.loaded.add(this, &Ads_Manager::OnMRecAdLoadedEvent);
        events.loadFailed.add(this, &Ads_Manager::OnMRecAdFailedEvent);
        events.clicked.add(this, &Ads_Manager::OnMRecAdClickedEvent);
        events.revenuePaid.add(this, &Ads_Manager::OnAdRevenuePaidEvent);
    }
    // Only creates the view. It stays off screen until ShowMediumBanner is called.
    LoadMediumBanner();
}

void Ads_Manager::InitializeInterstitialAds() {
    logDebug("Initial Inters AppLovin");
    if (firstStartOf(&Ads_Manager::InitializeInterstitialAds)) {
        auto& events = mediationNetwork().events(AdFormat::Interstitial);
        events.loaded.add(this, &Ads_Manager::OnInterstitialLoadedEvent);
        events.loadFailed.add(this, &Ads_Manager::OnInterstitialFailedEvent);
        // Failing to load and failing to display are separate events with separate answers: the
        // first waits before trying again, the second loads at once.
        events.displayFailed.add(this, &Ads_Manager::InterstitialFailedToDisplayEvent);
        events.hidden.add(this, &Ads_Manager::OnInterstitialDismissedEvent);
        events.revenuePaid.add(this, &Ads_Manager::OnAdRevenuePaidEvent);
        events.clicked.add(this, &Ads_Manager::OnInterstitialAdClickedEvent);
    }
    LoadInterstitial();
}

void Ads_Manager::InitializeRewardedAds() {
    logDebug("Initial Reward AppLovin");
    if (firstStartOf(&Ads_Manager::InitializeRewardedAds)) {
        auto& events = mediationNetwork().events(AdFormat::Rewarded);
        events.loaded.add(this, &Ads_Manager::OnRewardedAdLoadedEvent);
        events.loadFailed.add(this, &Ads_Manager::OnRewardedAdFailedEvent);
        events.displayFailed.add(this, &Ads_Manager::OnRewardedAdFailedToDisplayEvent);
        events.clicked.add(this, &Ads_Manager::OnRewardedAdClickedEvent);
        events.hidden.add(this, &Ads_Manager::OnRewardedAdDismissedEvent);
        // The reward has its own event, apart from `hidden`, so closing a video doesn't by itself
        // pay the player.
        events.rewardReceived.add(this, &Ads_Manager::OnRewardedAdReceivedRewardEvent);
        events.revenuePaid.add(this, &Ads_Manager::OnAdRevenuePaidEvent);
    }
    LoadRewardedVideo();
}

void Ads_Manager::InitializeAppOppen() {
    logDebug("Initial AppOpen AppLovin");
    if (firstStartOf(&Ads_Manager::InitializeAppOppen)) {
        auto& events = mediationNetwork().events(AdFormat::AppOpen);
        // A dismissed app-open ad is used up, so this listener fetches the next one.
        events.hidden.add(this, &Ads_Manager::OnAppOpenDismissedEvent);
        events.clicked.add(this, &Ads_Manager::OnAppOpenClickedEvent);
        events.revenuePaid.add(this, &Ads_Manager::OnAdRevenuePaidEvent);
        events.loaded.add(this, &Ads_Manager::OnAppOpenLoadedEvent);
    }
    LoadAppOpen();
}

// Loading

void Ads_Manager::LoadInterstitial() {
    // Checked at every call, because a delayed retry can arrive after the connection or the remote
    // value has changed. A retry that stops here produces no failure event, and so no further
    // retry; the next ShowInterstitial or dismissal asks again.
    if (!remote().AdInter || !device().online()) return;
    logDebug("Load Inters AppLovin");
    mediationNetwork().load(AdFormat::Interstitial, LovinInterstitial);
}

void Ads_Manager::LoadRewardedVideo() {
    // Unlike the interstitial, the video has no remote switch, so only the connection can hold it
    // back.
    if (!device().online()) return;
    logDebug("Load Reward AppLovin");
    mediationNetwork().load(AdFormat::Rewarded, LovinRewarded);
}

void Ads_Manager::LoadAppOpen() {
    if (!appOpenAllowed()) return;
    logDebug("Load AppOpen AppLovin");
    mediationNetwork().load(AdFormat::AppOpen, LovinAppOpen);
}

void Ads_Manager::LoadSmallBanner() {
    if (!remote().AdBanner) return;
    logDebug("Initialized Banner");
    // The remote value picks the layout when the view is created. A change to it has no effect on
    // the banner until this runs again.
    if (remote().AdBannerAdaptive) {
        createAdaptiveBanner(LovinBanner);
    } else {
        createFixedBanner(LovinBanner, _BannerPosition);
    }
}

void Ads_Manager::LoadSmallBanner2() {
    // An adaptive first banner rules out the second one, and ShowSmallBanner2 makes the same test.
    if (!remote().AdBanner2 || remote().AdBannerAdaptive) return;
    logDebug("Initialized Banner2");
    createFixedBanner(LovinBanner2, _BannerPosition2);
}

void Ads_Manager::LoadMediumBanner() {
    if (!remote().AdMrec) return;
    logDebug("Initial MRec AppLovin");
    mediationNetwork().createView(AdFormat::MediumRectangle, LovinMRec, _MRecPosition);
}

void Ads_Manager::retryLater(int& attempts, void (Ads_Manager::*load)()) {
    // Counted before the wait is worked out, so the first failure waits 2 seconds, then 4, 8, 16,
    // 32 and 64. The seventh gives min(7, 6) = 6 and so 64 again, as does each one after it.
    ++attempts;
    callAfter(static_cast<float>(1 << std::min(attempts, mostRetryDoublings)), load);
}

// Events of the banners and the medium rectangle

void Ads_Manager::OnBannerAdLoadedEvent() {
    logDebug("Banner ad loaded");
    // Must come before the show call, since ShowSmallBanner refuses while this is false.
    isBannerShowing = true;
    if (isShowBanner) ShowSmallBanner();
}

void Ads_Manager::OnBannerAdLoadedEvent2() {
    logDebug("Banner ad loaded");
    isBanner2Showing = true;
    if (isShowBanner) ShowSmallBanner2();
}

void Ads_Manager::OnBannerAdFailedEvent(const std::string& code) {
    logDebug("Banner ad failed to load with error code: {}", code);
    // Blocks ShowSmallBanner until a later load succeeds.
    isBannerShowing = false;
}

void Ads_Manager::OnBannerAdFailedEvent2(const std::string& code) {
    logDebug("Banner ad failed to load with error code: {}", code);
    isBanner2Showing = false;
}

void Ads_Manager::OnBannerAdClickedEvent() {
    logDebug("Banner ad clicked");
    // A click usually takes the player out of the game. The flag keeps an app-open ad from
    // greeting them when they return from the advertiser.
    shared().OppenApp_Not_Shown = true;
}

void Ads_Manager::OnMRecAdLoadedEvent() {
    logDebug("MRec ad loaded");
    // Only records that the rectangle can be shown. `isShowBanner` isn't consulted, so it waits
    // for an explicit ShowMediumBanner.
    isMRecShowing = true;
}

void Ads_Manager::OnMRecAdFailedEvent(const std::string& code) {
    logDebug("MRec ad failed to load with error code: {}", code);
    isMRecShowing = false;
}

void Ads_Manager::OnMRecAdClickedEvent() {
    logDebug("MRec ad clicked");
    shared().OppenApp_Not_Shown = true;
}

// Events of the interstitial

void Ads_Manager::OnInterstitialLoadedEvent() {
    logDebug("Interstitial loaded");
    // The next failure then starts again at the 2-second wait, not where the last run of failures
    // ended.
    interstitialRetryAttempt = 0;
}

void Ads_Manager::OnInterstitialFailedEvent(const std::string& code) {
    logDebug("Interstitial failed to load with error code: {}", code);
    // Each failure schedules one load, whose own failure event schedules the next, so the chain
    // ends with the first success.
    retryLater(interstitialRetryAttempt, &Ads_Manager::LoadInterstitial);
}

void Ads_Manager::InterstitialFailedToDisplayEvent(const std::string& code) {
    logDebug("Interstitial failed to display with error code: {}", code);
    // The load itself had worked, so there is no wait and the retry count stays as it is.
    LoadInterstitial();
}

void Ads_Manager::OnInterstitialDismissedEvent() {
    logDebug("Interstitial dismissed");
    // Puts game time back to normal speed, in case it was stopped for the ad.
    setTimeScale(1);
    LoadInterstitial();
    // ShowInterstitial raised this flag. It is lowered before the app-open ad that follows the
    // interstitial is asked for.
    shared().OppenApp_Not_Shown = false;
    ShowAppOpenAd2();
}

void Ads_Manager::OnInterstitialAdClickedEvent() {
    logDebug("Interstitial Ad is Clicked");
    shared().OppenApp_Not_Shown = true;
}

// Events of the rewarded video

void Ads_Manager::OnRewardedAdLoadedEvent() {
    logDebug("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void Ads_Manager::OnRewardedAdFailedEvent(const std::string& code) {
    logDebug("Rewarded ad failed to load with error code: {}", code);
    // Uses the video's own counter, so trouble with interstitials doesn't lengthen this wait.
    retryLater(rewardedRetryAttempt, &Ads_Manager::LoadRewardedVideo);
}

void Ads_Manager::OnRewardedAdFailedToDisplayEvent(const std::string& code) {
    logDebug("Rewarded ad failed to display with error code: {}", code);
    LoadRewardedVideo();
}

void Ads_Manager::OnRewardedAdClickedEvent() {
    logDebug("Rewarded ad clicked");
    shared().OppenApp_Not_Shown = true;
}

void Ads_Manager::OnRewardedAdDismissedEvent() {
    logDebug("Rewarded ad dismissed");
    // The flag stays up after a video, so the return of focus brings no app-open ad of its own.
    shared().OppenApp_Not_Shown = true;
    LoadRewardedVideo();
    ShowAppOpenAd2();
}

// An empty delegate tests as false, so a video shown without one pays nothing and fails nowhere.
void Ads_Manager::OnRewardedAdReceivedRewardEvent() {
    logDebug("Rewarded ad received reward");
    setTimeScale(1);
    // A copy, since a grant may ask for the next video.
    if (const RewardUserDelegate grant = shared().NotifyReward) grant();
}

// The shared end point for the payments of all the mediation formats, whichever unit earned them.
void Ads_Manager::OnAdRevenuePaidEvent(const AdImpression& impression) {
    reportImpression(impression);
}

}  // namespace tocalune
