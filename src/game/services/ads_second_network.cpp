// The second network: its start, its banner and its interstitial.

#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "game/services/while_alive.h"

namespace tocalune {

// Starting

void Ads_Manager::InitializeAdmob() {
    // Only asks for the start. Nothing loads until the report arrives and names the network's own
    // adapter as ready.
    secondNetwork().start(whileAlive(this, &Ads_Manager::onSecondNetworkStarted));
}

void Ads_Manager::onSecondNetworkStarted(const std::vector<AdapterStatus>& report) {
    logDebug("ZQ >> Admob:Initialized");
    // Adapters report separately, and one that isn't ready is only logged, so it doesn't hold up
    // the others.
    for (const AdapterStatus& adapter : report) {
        if (adapter.ready) {
            logDebug("ZQ >> Adapter: {} is initialized.", adapter.className);
            MediationAdapterConsent(adapter.className);
        } else {
            logDebug("ZQ >> Adapter: {} not ready.Name={}", adapter.description, adapter.className);
        }
    }
}

void Ads_Manager::MediationAdapterConsent(const std::string& AdapterClassname) {
    // Only a class name containing "MobileAds", in exactly that case, opens the way to the first
    // loads. Other ready adapters end here, leaving the network marked as not initialized.
    if (AdapterClassname.find("MobileAds") == std::string::npos) return;
    logDebug("ZQ >> Admob consent is send");
    // Must be set before requestFirstLoads, because the banner and interstitial loads it calls
    // check secondNetworkUsable().
    isAdmobInitialized = true;
    isAdmobBannerInitialized = true;
    logDebug("......Load calls");
    requestFirstLoads();
}

void Ads_Manager::requestFirstLoads() {
    // Offline, nothing is requested and the flag makes onUpdate try again. Online, it is cleared
    // before the loads, so they are asked for once.
    firstLoadsMissed_ = !device().online();
    if (firstLoadsMissed_) return;
    if (isAdmobBanner) LoadAdmobSmallBanner();
    if (isAdmobAppOpen) {
        LoadAdmobAppOpenAd();
        if (remote().AppOpenAd2) LoadAdmobAppOpenAd2();
        if (remote().AppOpenAd3) LoadAdmobAppOpenAd3();
    }
    if (isAdmobInter) LoadAdmobInterstitial();
}

bool Ads_Manager::secondNetworkUsable() const {
    // Takes both a ready adapter and enough memory. On a low-memory device the network may start,
    // but its banner and interstitial are never requested.
    return isAdmobInitialized && shared().adsStatus == AdType::Ads;
}

void Ads_Manager::logOn(Event<>& event, const char* line) {
    // The lambda keeps the pointer and not the text, so `line` must outlive the event. String
    // literals do; the c_str() of a temporary string would not.
    event.add(this, [line] { logDebug("{}", line); });
}

void Ads_Manager::logPayments(AdObject& ad, const char* line) {
    // `value.micros` is logged as it comes, in millionths of the currency: 1500000 stands for 1.5.
    ad.paid.add(this, [line](const AdValue& value) {
        logDebug("{0} (currency: {1}, value: {2}", line, value.currencyCode, value.micros);
    });
}

// The banner

void Ads_Manager::LoadAdmobSmallBanner() {
    // NotLoaded and NoInventory both let a request through, so a failed banner can be asked for
    // again.
    const bool loadedOrLoading = shared().isSmallBannerLoaded || shared().smallBannerStatus == AdLoadingStatus::Loading;
    if (!secondNetworkUsable() || loadedOrLoading) {
        logDebug("ZQ >> Admob:smallBanner: No Request Generated");
        return;
    }
    if (!device().online() || !remote().AdBanner) return;
    logDebug("ZQ >> Admob:smallBanner:LoadRequest");
    // Set only after every check has passed. Set earlier, a request given up for lack of a
    // connection would leave the status at Loading and block the later ones.
    shared().smallBannerStatus = AdLoadingStatus::Loading;
    LoadAdmobBannerAd(ADMOB_ID.ADMOB_BANNER_AD_ID);
}

void Ads_Manager::LoadAdmobBannerAd(const std::string& ID) {
    // The old banner goes before the new one is made, so the manager never holds two.
    DestroyBannerAd();
    banner = secondNetwork().makeBanner(ID, bannerSize, AdmobBannerPos);
    // This listener and the next touch only shared state, so they capture nothing from the
    // manager.
    banner->loaded.add(this, [] {
        logDebug("ZQ >> Admob:smallBanner:Loaded.");
        shared().smallBannerStatus = AdLoadingStatus::Loaded;
        shared().isSmallBannerLoaded = true;
    });
    banner->loadFailed.add(this, [](const std::string& message) {
        logDebug("ZQ >> Admob:smallBanner:NoInventory :: {}", message);
        shared().smallBannerStatus = AdLoadingStatus::NoInventory;
        shared().isSmallBannerLoaded = false;
    });
    logOn(banner->impressionRecorded, "ZQ >> Admob:smallBanner:Displayed");
    logOn(banner->impressionRecorded, "ZQ >> Admob:smallBanner:Displayed recorded an impression");
    logOn(banner->clicked, "ZQ >> Admob:smallBanner : Click.");
    logOn(banner->opened, "ZQ >> Admob:smallBanner : Opening.");
    logOn(banner->closed, "ZQ >> Admob:smallBanner : Closed.");
    logPayments(*banner, "Banner ad received a paid event.");
    // Comes after all the listeners, so that even a result delivered at once is heard.
    banner->load();
    // Without `isShowBanner` the banner loads out of sight and waits for ShowAdmobSmallBanner.
    if (!isShowBanner) banner->hide();
}

void Ads_Manager::DestroyBannerAd() {
    if (!banner) return;
    logDebug("ZQ >> Admob:smallBanner : Destroyed");
    banner.reset();
}

void Ads_Manager::ShowAdmobSmallBanner() {
    if (!isAdmobBannerInitialized || !secondNetworkUsable() || !device().online() || !remote().AdBanner) return;
    logDebug("ZQ >> Admob:smallBanner:ShowCall");
    // With no banner held, this call turns into a load request. The new banner then appears by
    // itself only if `isShowBanner` is set.
    if (!banner) {
        logDebug("ZQ >> Admob:smallBanner: No Ad Loaded");
        LoadAdmobSmallBanner();
        return;
    }
    logDebug("ZQ >> Admob:smallBanner:Hide Previous");
    banner->hide();
    logDebug("ZQ >> Admob:smallBanner:WillDisplay");
    banner->show();
    // Applied at every show, so the banner returns to its configured place.
    banner->setPosition(AdmobBannerPos);
}

void Ads_Manager::HideAdmobSmallBanner() {
    if (!banner) return;
    logDebug("ZQ >> Admob:smallBanner:Hide");
    banner->hide();
}

// The interstitial

void Ads_Manager::LoadAdmobInterstitial() {
    if (!secondNetworkUsable() || !device().online() || !remote().AdInter) return;
    // An ad that can still be shown is kept rather than replaced, and a request under way isn't
    // doubled.
    if ((interstitialAd && interstitialAd->canShow()) || shared().iAdStatus == AdLoadingStatus::Loading) return;
    logDebug("ZQ >> Admob: inter ad :LoadRequest");
    shared().iAdStatus = AdLoadingStatus::Loading;
    LoadInterAd(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void Ads_Manager::LoadInterAd(const std::string& ID) {
    // From here until the result arrives no interstitial is held, so a show request in between
    // finds none and its own load request is turned away by the Loading status.
    DestroyInterstitialAd();
    secondNetwork().load(AdFormat::Interstitial, ID, whileAlive(this, &Ads_Manager::onInterstitialResult));
}

void Ads_Manager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    logDebug("ZQ >> Admob:Interstitial Ad Destroyed.");
    interstitialAd.reset();
}

// A load can fail in two ways: with an error, or with neither error nor ad. Both end in
// NoInventory, without a timed retry; the next show request asks again.
void Ads_Manager::onInterstitialResult(const SecondNetwork::LoadResult& result) {
    if (result.error) {
        shared().iAdStatus = AdLoadingStatus::NoInventory;
        logDebug("ZQ >> Admob:Interstitial Ad failed to load with error: {}", *result.error);
        return;
    }
    if (!result.ad) {
        shared().iAdStatus = AdLoadingStatus::NoInventory;
        logDebug("ZQ >> Admob:Interstitial Ad failed to load.");
        return;
    }
    shared().iAdStatus = AdLoadingStatus::Loaded;
    logDebug("ZQ >> Admob:Interstitial Ad loaded.");
    // Stored before the listeners are added, since they are attached through this member.
    interstitialAd = result.ad;

    interstitialAd->opened.add(this, [] {
        // An interstitial shows once, so opening it uses it up.
        shared().iAdStatus = AdLoadingStatus::NotLoaded;
        shared().OppenApp_Not_Shown = true;
        logDebug("ZQ >> Admob:Interstitial Ad open.");
    });
    // Unlike its neighbours, this listener captures the manager, because it has to load the next
    // ad.
    interstitialAd->closed.add(this, [this] {
        shared().iAdStatus = AdLoadingStatus::NotLoaded;
        shared().OppenApp_Not_Shown = true;
        logDebug("ZQ >> Admob: Interstitial Ad closed.");
        setTimeScale(1);
        LoadAdmobInterstitial();
    });
    interstitialAd->clicked.add(this, [] {
        logDebug("ZQ >> Admob:Interstitial Ad recorded a click.");
        shared().OppenApp_Not_Shown = true;
    });
    interstitialAd->showFailed.add(this, [](const std::string& message) {
        logDebug("ZQ >> Admob:Interstitial Ad failed to show with error: {}", message);
    });
    // Payments and impressions of this ad are only logged here, not passed on to the revenue
    // reports.
    logOn(interstitialAd->impressionRecorded, "ZQ >> Admob:Interstitial Ad recorded an impression.");
    logPayments(*interstitialAd, "Interstitial ad received a paid event.");
}

}  // namespace tocalune
