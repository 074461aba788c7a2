// App-open ads: when they show, and the units of both networks that serve them.

#include <utility>

#include "engine/audio/audio.h"
#include "engine/services/mediation_network.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "game/services/while_alive.h"

namespace tocalune {
namespace {

constexpr std::chrono::seconds gapBetweenReturns{10};

/// What tells the second network's units apart.
struct UnitSettings {
    std::string AdmobId::*id;
    bool Ads_Manager::Shared::*firstFlag;
    bool RemoteValues::*firstSwitch;
};

// A Unit is an index into both this table and appOpenUnits_, so a row's position ties its id,
// first-load flag and switch to the ad held there.
constexpr std::array<UnitSettings, 3> unitSettings{{
    {&AdmobId::ADMOB_AppOpen_AD_ID, &Ads_Manager::Shared::firstOpen, &RemoteValues::FirstAppOpen},
    {&AdmobId::ADMOB_AppOpen_AD_ID2, &Ads_Manager::Shared::firstOpen2, &RemoteValues::FirstAppOpen2},
    {&AdmobId::ADMOB_AppOpen_AD_ID3, &Ads_Manager::Shared::firstOpen3, &RemoteValues::FirstAppOpen3},
}};

/// True, once, for the first ad that loads under that flag.
bool takeFirstOpen(bool& flag) {
    // The flag is cleared on the first load even if the caller's remote switch then forbids the
    // show, so a later load does not count as the first.
    if (!std::exchange(flag, false)) return false;
    logDebug("FirstOpen AppOpen Ad");
    return true;
}

}  // namespace

// When they show

void Ads_Manager::onFocus(bool focused) {
    if (!focused) return;
    audio().paused = false;
    // While firstOpen is set, the test stops there and OppenApp_Not_Shown stays as it is. After
    // that the exchange clears it, so setting it once suppresses one return.
    if (shared().firstOpen || std::exchange(shared().OppenApp_Not_Shown, false)) return;
    // The delay check restarts the clock when it passes, so a return that InGameAppOpen then
    // refuses still begins a new gap.
    if (!isDealayCompleteForAppOpenAds() || !remote().InGameAppOpen) return;
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    // The third unit is reached only if the second is switched on too; ShowAppOpenAd2 checks the
    // two separately.
    if (!remote().InGameAppOpen2) return;
    ShowAdmobAppOpenAd2();
    if (remote().InGameAppOpen3) ShowAdmobAppOpenAd3();
}

bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    // Exactly ten seconds is still too soon: after 12:00:00, a return at 12:00:10 is refused,
    // while one at 12:00:11 passes and becomes the new starting time.
    if (device().utcNow() <= shared().TimeForAppOpenAds + gapBetweenReturns) return false;
    setTime1ForAds();
    return true;
}

void Ads_Manager::setTime1ForAds() {
    shared().TimeForAppOpenAds = device().utcNow();
}

void Ads_Manager::ShowAppOpenAd2() {
    if (!remote().InGameAppOpen) return;
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    if (remote().InGameAppOpen2) ShowAdmobAppOpenAd2();
    if (remote().InGameAppOpen3) ShowAdmobAppOpenAd3();
}

// Unlike ShowAppOpenAd2, this does not ask InGameAppOpen, and neither of them checks the gap
// between returns.
void Ads_Manager::ShowAppOpenAdBeforeInter() {
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    if (remote().OpenAdBeforeInter2) ShowAdmobAppOpenAd2();
}

bool Ads_Manager::appOpenAllowed() const {
    return remote().AdAppopen && device().online();
}

// The mediation network's unit

void Ads_Manager::ShowAppOpen() {
    if (!appOpenAllowed()) return;
    makeUpMissedStarts();
    logDebug("AppOpen AppLovin Show Call");
    // Without a ready ad the call only starts a load. That ad waits for a later call, unless it is
    // the first one, which OnAppOpenLoadedEvent may show on arrival.
    if (!mediationNetwork().ready(LovinAppOpen)) {
        LoadAppOpen();
        return;
    }
    logDebug("Ready To Show AppOpen AppLovin");
    mediationNetwork().show(LovinAppOpen);
}

void Ads_Manager::OnAppOpenLoadedEvent() {
    // The second network's first unit uses the same firstOpen flag, so whichever of the two loads
    // first takes it. The flag has to be tested before the switch, or a switched-off first ad
    // would leave it set and keep onFocus returning early.
    if (takeFirstOpen(shared().firstOpen) && remote().FirstAppOpen) ShowAppOpen();
}

void Ads_Manager::OnAppOpenClickedEvent() {
    logDebug("AppOpen AD is Clicked");
}

// The second network's units

bool Ads_Manager::appOpenAvailable(Unit unit) const {
    const AppOpenUnit& held = appOpenUnits_[unit];
    // The expiry was set from the local clock in onAppOpenResult, so it has to be compared with
    // local time, not with the UTC time used for the gap.
    return held.appOpenAd && held.appOpenAd->canShow() && device().localNow() < held.appOpenExpireTime;
}

void Ads_Manager::requestAppOpen(Unit unit) {
    if (!secondNetworkUsable() || appOpenAvailable(unit) || !appOpenAllowed()) return;
    logDebug("ZQ >> Admob: AppOpen Ad : LoadRequest");
    loadAppOpenUnit(unit);
}

void Ads_Manager::loadAppOpenUnit(Unit unit) {
    // Empties the slot before the request, so a failed load leaves the unit without an ad and
    // appOpenAvailable returns false.
    appOpenUnits_[unit] = {};
    secondNetwork().load(AdFormat::AppOpen, ADMOB_ID.*unitSettings[unit].id,
                         whileAlive(this, &Ads_Manager::onAppOpenResult, unit));
}

void Ads_Manager::onAppOpenResult(Unit unit, const SecondNetwork::LoadResult& result) {
    if (result.error) {
        logDebug("ZQ >> Admob: AppOpen Ad : failed to load with error: {}", *result.error);
        return;
    }
    if (!result.ad) {
        logDebug("ZQ >> Admob: AppOpen Ad : failed to load : ");
        return;
    }
    logDebug("ZQ >> Admob: AppOpen Ad : loaded. Please background the app and return.");
    // Has to be stored before the show at the end of this method, because showAppOpenUnit takes
    // the ad from this slot.
    appOpenUnits_[unit] = {.appOpenAd = result.ad, .appOpenExpireTime = device().localNow() + APPOPEN_TIMEOUT};

    FullScreenAd& ad = *result.ad;
    logOn(ad.opened, "ZQ >> Admob: AppOpen Ad : opened : ");
    logOn(ad.closed, "ZQ >> Admob: AppOpen Ad : closed : ");
    // Closing an ad asks for its replacement, but requestAppOpen loads one only if the ad in the
    // slot no longer counts as available.
    ad.closed.add(this, &Ads_Manager::requestAppOpen, unit);
    logOn(ad.impressionRecorded, "ZQ >> Admob: App open ad recorded an impression : ");
    logOn(ad.clicked, "ZQ >> Admob: App open ad recorded a click : ");
    ad.showFailed.add(this, [](const std::string& message) {
        logDebug("ZQ >> Admob: App open ad failed to show with error: {}", message);
    });
    logPayments(ad, "App open ad received a paid event.");

    const UnitSettings& settings = unitSettings[unit];
    if (takeFirstOpen(shared().*settings.firstFlag) && remote().*settings.firstSwitch) showAppOpenUnit(unit);
}

void Ads_Manager::showAppOpenUnit(Unit unit) {
    if (!secondNetworkUsable() || !appOpenAllowed()) return;
    logDebug("ZQ >> Admob: AppOpen Ad:ShowCall");
    if (!appOpenAvailable(unit)) {
        logDebug("ZQ >> Admob: AppOpen Ad: No Ad Loaded");
        // The load started here does not bring the ad up by itself later, except where
        // onAppOpenResult finds the unit's first-load flag still set.
        requestAppOpen(unit);
        return;
    }
    logDebug("ZQ >> Admob: AppOpen Ad:WillDisplay");
    appOpenUnits_[unit].appOpenAd->show();
}

}  // namespace tocalune
