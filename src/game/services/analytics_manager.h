#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/services/ads.h"
#include "engine/services/analytics.h"

namespace tocalune {

/// The kept analytics manager: checks the client until it has an answer, then enables collection.
class FirebaseManager : public Behaviour {
public:
    /// The adapter that served an ad of the second network.
    struct AdapterInfo {
        std::string adSourceName;
    };

    static inline Ref<FirebaseManager> instance;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void FireBaseInitilization();

    // These three keep the clients' errors from their callers.
    void LogEvent(const std::string& name);
    void FireBaseTrackMaxAdImpression(const AdImpression& impression);
    void FireBaseTrackAdmobAdImpression(const AdValue& adValue, const AdapterInfo& adapterInfo,
                                        const std::string& adUnitId, const std::string& adFormat);

    /// Where the manager's diagnostics go; they are deliberately not printed.
    void DebugLog(const std::string& /*Name*/) {}

private:
    void onCreate() override;
    void onStart() override;
    Routine checkSoon();
    void onChecked(const Analytics::CheckResult& result);
};

/// A plain start-up check of the analytics client, which enables collection and logs the outcome.
class firebaseInitialization : public Behaviour {
private:
    void onStart() override;
    void onChecked(const Analytics::CheckResult& result);
};

}  // namespace tocalune
