/*
 * Two independent countdowns lead to an interstitial, and both take their period from the remote
 * configuration, or 60 seconds if it gives none above zero. InapLoop shows its count, warns below
 * five seconds and starts over through AdCross, whether or not an ad was asked for. adCheck sets
 * isAd at zero, which stops its timer until Reset; if the device is offline at that moment, the
 * break stays due until AdCheck is called with a connection.
 */
#include "game/services/ad_breaks.h"

#include <algorithm>

#include "engine/services/analytics.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"

namespace tocalune {
namespace {

constexpr const char* breakNumberKey = "AdBreaktime";

// Seconds
constexpr float defaultPeriod = 60;
constexpr float offlinePeriodAfterBreak = 50;
constexpr float warningLength = 5;
constexpr float noticeLength = 2.2f;

float breakPeriod() {
    const Ref<RemoteConfigurationSetting> remote = RemoteConfigurationSetting::instance;
    return remote && remote->GamePlayAdTime > 0 ? remote->GamePlayAdTime : defaultPeriod;
}

/// Not by way of an int, which a remote period could overflow.
std::string wholeSeconds(float secondsLeft) {
    // Rounds down, so 4.9 seconds read as 4, and the negative rest that the last step can leave
    // reads as 0.
    return fmt::format("{:.0f}", std::floor(std::max(0.0f, secondsLeft)));
}

}  // namespace

void InapLoop::AdCross() {
    setTimeScale(1);
    OnceActive = false;
    stop = false;
    MissionTimer = SetTimer;
    adbreak->setActive(false);
    Cross();
}

/// The network holds time still while its interstitial is up, so a break without one leaves the game running.
void InapLoop::Cross() {
    if (!Ads_Manager::instance || !remoteSwitch(&RemoteValues::IsOtherAds)) return;
    Ads_Manager::instance->ShowInterstitial();
    logDebug("cross");
}

void InapLoop::onCreate() {
    preferences().setInt(breakNumberKey, 0);
    instance = this;
}

void InapLoop::onEnable() {
    SetTimer = breakPeriod();
    MissionTimer = SetTimer;
}

void InapLoop::onUpdate() {
    // The break comes one update after the count passes zero: with 0.01 s left and a step of 0.02
    // s the timer ends at -0.01, and the next update sets OnceActive and takes the break.
    if (MissionTimer >= 0 && !OnceActive) {
        MissionTimer -= deltaTime();
    } else {
        OnceActive = true;
    }

    if (MissionTimer < warningLength && !stop) {
        adbreak->setActive(true);
        breaktime->text = wholeSeconds(MissionTimer);
    }
    if (MissionTimer < SetTimer && !stop) time->text = "Ad in: " + wholeSeconds(MissionTimer);
    if (MissionTimer <= 0 && OnceActive && !stop) {
        stop = true;
        adbreak->setActive(false);
        AdCross();
        analytics().logEvent(fmt::format("GamePlay_AD{}", preferences().getInt(breakNumberKey)));
    }
}

void adCheck::AdCheck() {
    if (isAd) OnTimeComplete();
}

void adCheck::Reset() {
    timer = device().online() ? breakPeriod() : offlinePeriodAfterBreak;
    isAd = false;
    panel->setActive(false);
}

void adCheck::OnTimeComplete() {
    if (device().online()) startRoutine(forAd());
}

Routine adCheck::forAd() {
    const auto showing = [](const Ref<Object>& blocker) { return blocker && blocker->active(); };
    // A blocker on screen skips the notice and the ad but not the Reset below, so the next attempt
    // comes a full period later.
    if (std::ranges::none_of(checkPanel, showing)) {
        co_await nextFrame();
        panel->setActive(true);
        co_await seconds(noticeLength);
        instertitialAd();
    }
    Reset();
}

void adCheck::instertitialAd() {
    if (canAsk()) mediation->ShowInterstitial();
}

void adCheck::onCreate() {
    AdsManagerUser::onCreate();
    isAd = false;
    timer = device().online() ? breakPeriod() : defaultPeriod;
}

void adCheck::onUpdate() {
    if (!work || isAd) return;
    timer -= deltaTime();
    if (timer > 0) return;
    isAd = true;
    OnTimeComplete();
}

}  // namespace tocalune
