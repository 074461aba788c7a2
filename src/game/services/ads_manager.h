/*
 * Declares the manager that stands between the game and two ad networks, along with the state that
 * both share. Creating it starts neither network: InitializeMaxlovin and InitializeAdmob must be
 * called for that, after the keys, unit identifiers and remote settings are in place. Each network
 * reports back through events, which lead to the first loads; later loads follow from dismissals,
 * failures and show requests that found nothing. Settings choose which network serves banners and
 * app-open ads. Whatever must survive a change of manager sits in Shared, while loaded ads and
 * retry counts belong to the manager.
 */
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/services/device.h"
#include "engine/services/second_network.h"

namespace tocalune {

class RemoteConfigurationSetting;

// NoAds holds back the second network through secondNetworkUsable(). The mediation network's
// banners, interstitial and video don't consult it.
enum class AdType { NoAds, Ads };
// A request moves to Loading, then to Loaded or NoInventory. Loading blocks another request for
// the same ad; NoInventory doesn't, so a failed load can be tried again.
enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };

/// The second network's identifiers.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_BANNER_AD_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_AppOpen_AD_ID;
    std::string ADMOB_AppOpen_AD_ID2;
    std::string ADMOB_AppOpen_AD_ID3;
};

/// The one way to an ad. From the remote values, the connection and what has loaded, it decides whether an ad shows,
/// which of the two networks serves it, and what loads next. Callers learn nothing back but a reward.
class Ads_Manager : public Behaviour {
public:
    using RewardUserDelegate = std::function<void()>;

    /// What lasts for the run, whichever manager is alive.
    struct Shared {
        bool OppenApp_Not_Shown = false;  ///< the next return of focus shows no app-open ad
        // Replaced each time a video is about to show, and called when the network reports the
        // reward.
        RewardUserDelegate NotifyReward;
        UtcTime TimeForAppOpenAds = UtcTime::min();
        bool firstOpen = true;  ///< the first app-open ad is still to load: the mediation network's, or unit 1's
        bool firstOpen2 = true;
        bool firstOpen3 = true;
        AdType adsStatus = AdType::NoAds;  ///< whether the device has the memory for the second network
        // Follows the second network's banner only; the mediation banners use `isBannerShowing`
        // and `isBanner2Showing`. It changes together with `isSmallBannerLoaded`, and both must be
        // reset when the banner is dropped.
        AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
        bool isSmallBannerLoaded = false;
        // Follows the second network's interstitial, which goes back to NotLoaded once it opens.
        AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    };

    // Set by the first manager created. Later ones destroy themselves.
    static inline Ref<Ads_Manager> instance;
    static Shared& shared();

    // Must be set before any load or show, since remote() dereferences it without a check.
    Ref<RemoteConfigurationSetting> remoteSetting;
    Ref<Object> NoAdLoaded;     ///< the notice that there is no video to watch
    bool isShowBanner = false;  ///< banners show as soon as they load

    // The mediation network
    bool isDoubleBannerBanner = false;
    // Read when InitializeMaxlovin runs, so it has to be filled in by then.
    std::string MaxSdkKey;
    std::string LovinBanner = "200ba22e40000001";
    std::string LovinBanner2 = "200ba22e40000002";
    std::string LovinMRec = "200ba22e40000003";
    std::string LovinInterstitial = "200ba22e40000004";
    std::string LovinRewarded = "200ba22e40000005";
    std::string LovinAppOpen = "200ba22e40000006";
    // Used for a fixed banner only. An adaptive one is created at the top whatever this says.
    AdPosition _BannerPosition = AdPosition::Top;
    AdPosition _BannerPosition2 = AdPosition::Top;
    // Read when the view is created and again at each ShowMediumBanner, so it can be changed
    // between shows.
    AdPosition _MRecPosition = AdPosition::BottomLeft;

    // The second network, and which formats it serves
    bool isAdmobBanner = false;
    // When true, the mediation network doesn't start its app-open ads and the second network loads
    // its units instead. `isAdmobBanner` makes the same choice for banners.
    bool isAdmobAppOpen = false;
    // Adds an early load of the second network's interstitial. It doesn't turn off the mediation
    // network's, which remains the first choice in ShowInterstitial.
    bool isAdmobInter = false;
    BannerPos _AdmobBannerPos = BannerPos::Top;
    BannerSize _AdmobBannerSize = BannerSize::Small;
    AdmobId ADMOB_ID;

    void ShowInterstitial();
    void ShowAdmobInterstitial();
    /// `_delegate` is called if the video pays.
    void ShowRewardedVideo(RewardUserDelegate _delegate);
    // Does nothing until the banner has loaded. With `isShowBanner` set, the loaded event calls
    // this by itself.
    void ShowSmallBanner();
    void HideSmallBanner();
    void ShowSmallBanner2();
    void HideSmallBanner2();
    void ShowMediumBanner();
    void HideMediumBanner();

    // The mediation network (ads_mediation.cpp)

    void InitializeMaxlovin();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadAppOpen();
    void LoadSmallBanner();
    void LoadSmallBanner2();
    void LoadMediumBanner();

    // The second network (ads_second_network.cpp)

    void InitializeAdmob();
    void MediationAdapterConsent(const std::string& AdapterClassname);
    void LoadAdmobSmallBanner();
    // Replaces the current banner at once, without the checks or the Loading mark of
    // LoadAdmobSmallBanner, which is the usual way in.
    void LoadAdmobBannerAd(const std::string& ID);
    void DestroyBannerAd();
    void ShowAdmobSmallBanner();
    void HideAdmobSmallBanner();
    void LoadAdmobInterstitial();
    // Drops the held ad and sends the request directly. LoadAdmobInterstitial makes the checks and
    // marks the status first.
    void LoadInterAd(const std::string& ID);
    void DestroyInterstitialAd();

    // App-open ads: when they show, and the second network's three units (ads_app_open.cpp)

    void ShowAppOpen();
    void ShowAppOpenAd2();
    void ShowAppOpenAdBeforeInter();
    bool isDealayCompleteForAppOpenAds();
    void setTime1ForAds();

    void LoadAdmobAppOpenAd() { requestAppOpen(Unit1); }
    void LoadAdmobAppOpenAd2() { requestAppOpen(Unit2); }
    void LoadAdmobAppOpenAd3() { requestAppOpen(Unit3); }
    void LoadAdmobOpenAd() { loadAppOpenUnit(Unit1); }
    void LoadAdmobOpenAd2() { loadAppOpenUnit(Unit2); }
    void LoadAdmobOpenAd3() { loadAppOpenUnit(Unit3); }
    void ShowAdmobAppOpenAd() { showAppOpenUnit(Unit1); }
    void ShowAdmobAppOpenAd2() { showAppOpenUnit(Unit2); }
    void ShowAdmobAppOpenAd3() { showAppOpenUnit(Unit3); }
    bool IsAppOpenAdAvailable() const { return appOpenAvailable(Unit1); }
    bool IsAppOpenAd2Available() const { return appOpenAvailable(Unit2); }
    bool IsAppOpenAd3Available() const { return appOpenAvailable(Unit3); }
    // Assigning an empty unit clears the ad and its expiry time together, so an old time can't be
    // paired with a later ad.
    void DestroyAppOpenAd() { appOpenUnits_[Unit1] = {}; }
    void DestroyAppOpenAd2() { appOpenUnits_[Unit2] = {}; }
    void DestroyAppOpenAd3() { appOpenUnits_[Unit3] = {}; }

private:
    // Unscoped, so that a unit converts to an index into `appOpenUnits_`. The values run from 0 to
    // 2 and must stay in step with the array's size.
    enum Unit { Unit1, Unit2, Unit3 };

    struct AppOpenUnit {
        std::shared_ptr<FullScreenAd> appOpenAd;
        LocalTime appOpenExpireTime;
    };

    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onFocus(bool focused) override;

    const RemoteConfigurationSetting& remote() const { return *remoteSetting; }
    void makeUpMissedStarts();
    void EnableNoAdLoaded();
    void DisanleNoAd();

    void onMediationStarted();
    void startMediationFormats();
    // True the first time this manager passes a given start, false afterwards. Callers attach
    // their listeners only on true.
    bool firstStartOf(void (Ads_Manager::*start)());
    void InitializeSmallBanner();
    void InitializeSmallBanner2();
    void InitializeMediumBanner();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOppen();
    // `attempts` is the caller's own counter, taken by reference, so interstitials and videos back
    // off independently.
    void retryLater(int& attempts, void (Ads_Manager::*load)());

    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadedEvent2();
    void OnBannerAdFailedEvent(const std::string& code);
    void OnBannerAdFailedEvent2(const std::string& code);
    void OnBannerAdClickedEvent();
    void OnBannerAdClickedEvent2() { OnBannerAdClickedEvent(); }
    void OnMRecAdLoadedEvent();
    void OnMRecAdFailedEvent(const std::string& code);
    void OnMRecAdClickedEvent();
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent(const std::string& code);
    void InterstitialFailedToDisplayEvent(const std::string& code);
    void OnInterstitialDismissedEvent();
    void OnInterstitialAdClickedEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const std::string& code);
    void OnRewardedAdFailedToDisplayEvent(const std::string& code);
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnAppOpenLoadedEvent();
    void OnAppOpenDismissedEvent() { LoadAppOpen(); }
    void OnAppOpenClickedEvent();
    void OnAdRevenuePaidEvent(const AdImpression& impression);

    bool secondNetworkUsable() const;
    void onSecondNetworkStarted(const std::vector<AdapterStatus>& report);
    void requestFirstLoads();
    void onInterstitialResult(const SecondNetwork::LoadResult& result);
    void logOn(Event<>& event, const char* line);
    void logPayments(AdObject& ad, const char* line);

    bool appOpenAllowed() const;
    bool appOpenAvailable(Unit unit) const;
    void requestAppOpen(Unit unit);
    void loadAppOpenUnit(Unit unit);
    void onAppOpenResult(Unit unit, const SecondNetwork::LoadResult& result);
    void showAppOpenUnit(Unit unit);

    // These three say that the view has loaded.
    bool isBannerShowing = false;
    bool isBanner2Showing = false;
    bool isMRecShowing = false;
    // Failed loads since the last success. The loaded event sets it back to 0.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // Compared by member pointer. The list belongs to the manager, so a new manager attaches its
    // own listeners.
    std::vector<void (Ads_Manager::*)()> startsMade_;
    // The network reported its start while the device was offline, so the formats are still to be
    // started.
    bool mediationStartMissed_ = false;

    AdPosition AdmobBannerPos = AdPosition::Top;
    AdSize bannerSize = AdSize::Standard;
    // Becomes true when the network's own adapter is reported ready, not when the start is
    // requested.
    bool isAdmobInitialized = false;
    bool isAdmobBannerInitialized = false;
    // The second network's counterpart of `mediationStartMissed_`: its first requests are still to
    // be made.
    bool firstLoadsMissed_ = false;
    std::shared_ptr<BannerView> banner;
    // Empty until a load succeeds, and again from the moment a replacement is requested.
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::array<AppOpenUnit, 3> appOpenUnits_;
};

}  // namespace tocalune
