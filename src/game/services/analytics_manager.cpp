/*
 * Brings up analytics and passes events and ad revenue on to it. FirebaseManager waits a moment
 * after its start, checks the dependencies and enables collection once they are available; a check
 * that ends in an error is repeated after a delay. Named events are dropped until that check has
 * succeeded. firebaseInitialization is a simpler component that makes the same check once and
 * enables collection by itself.
 */
#include "game/services/analytics_manager.h"

#include "game/services/ad_revenue.h"
#include "game/services/while_alive.h"

namespace tocalune {
namespace {

constexpr float firstCheckDelay = 1;  // real seconds
constexpr float retryDelay = 3;       // seconds
constexpr double microsPerDollar = 1'000'000;

}  // namespace

void FirebaseManager::FireBaseInitilization() {
    analytics().checkDependencies(whileAlive(this, &FirebaseManager::onChecked));
}

void FirebaseManager::LogEvent(const std::string& name) {
    // Events logged before the check succeeds are lost, not queued.
    if (dependencyStatus != DependencyStatus::Available) return;
    try {
        analytics().logEvent(name);
    } catch (const std::exception& error) {
        DebugLog(fmt::format("Fire Base: Error converting Log Event : {}", error.what()));
    }
}

// Exceptions derived from std::exception are logged and go no further, so a failed report doesn't
// disturb the caller.
void FirebaseManager::FireBaseTrackMaxAdImpression(const AdImpression& impression) {
    try {
        reportImpression(impression);
    } catch (const std::exception& error) {
        DebugLog(fmt::format("[Firebase] Error sending ad_impression: {}", error.what()));
    }
}

void FirebaseManager::FireBaseTrackAdmobAdImpression(const AdValue& adValue, const AdapterInfo& adapterInfo,
                                                     const std::string& adUnitId, const std::string& adFormat) {
    try {
        // The cast comes before the division, so small amounts keep their fraction: 2500 micros
        // become 0.0025, where integer division would give 0.
        reportSecondNetworkRevenue({.unitId = adUnitId,
                                    .format = adFormat,
                                    .networkName = adapterInfo.adSourceName,
                                    .revenue = static_cast<double>(adValue.micros) / microsPerDollar});
    } catch (const std::exception& error) {
        DebugLog(fmt::format("[Firebase] Error sending AdMob ad_impression: {}", error.what()));
    }
}

void FirebaseManager::onCreate() {
    // A second manager leaves before touching `instance` or asking to be kept, so the first stays
    // in charge.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void FirebaseManager::onStart() {
    startRoutine(checkSoon());
}

Routine FirebaseManager::checkSoon() {
    // Counted in real seconds, so the check doesn't depend on the speed of game time.
    co_await realSeconds(firstCheckDelay);
    FireBaseInitilization();
}

void FirebaseManager::onChecked(const Analytics::CheckResult& result) {
    // An error means that the check itself didn't finish, so it is run again after 3 seconds, for
    // as long as errors come back. `dependencyStatus` keeps its old value meanwhile.
    if (result.error) {
        DebugLog(fmt::format("Firebase initialization failed: {0}", *result.error));
        callAfter(retryDelay, &FirebaseManager::FireBaseInitilization);
        return;
    }
    dependencyStatus = result.status;
    // A finished check is final: if the status is anything but Available, it is logged and not
    // tried again.
    if (dependencyStatus == DependencyStatus::Available) {
        analytics().enableCollection();
    } else {
        DebugLog(fmt::format("Could not resolve all Firebase dependencies: {0}", nameOf(dependencyStatus)));
    }
}

void firebaseInitialization::onStart() {
    analytics().checkDependencies(whileAlive(this, &firebaseInitialization::onChecked));
}

void firebaseInitialization::onChecked(const Analytics::CheckResult& result) {
    // There is no retry here, so collection stays off as far as this component goes.
    if (result.status != DependencyStatus::Available) {
        logError("Firebase dependencies not resolved: {}", nameOf(result.status));
        return;
    }
    analytics().enableCollection();
    logDebug("Firebase initialized successfully.");
}

}  // namespace tocalune
