/*
 * Fetches the remote values in a fixed chain: onStart publishes the instance and starts the
 * services core, onCoreStarted subscribes and fetches, and OnRemoteConfigFetched stores the answer
 * and starts both ad networks. Other code reads single switches through remoteSwitch.
 */
#include "game/services/remote_configuration_setting.h"

#include "game/services/ads_manager.h"
#include "game/services/while_alive.h"

namespace tocalune {

void RemoteConfigurationSetting::OnRemoteConfigFetched(const ConfigResponse& configResponse) {
    switch (configResponse.origin) {
        case ConfigOrigin::Remote: logInfo("Using remote configuration values."); break;
        case ConfigOrigin::Cached: logInfo("Using cached configuration values."); break;
        case ConfigOrigin::Default: logInfo("Using default configuration values."); break;
    }
    // Assigns only the RemoteValues base, so adsManager and AdBannerAdaptive keep their settings.
    static_cast<RemoteValues&>(*this) = readRemoteValues(remoteConfiguration());

    // The flags are copied first so that they are in place when the networks start.
    adsManager->isAdmobBanner = AdmobBanner;
    adsManager->isAdmobAppOpen = AdmobAppOpen;
    adsManager->isAdmobInter = AdmobIntertital;
    adsManager->InitializeAdmob();
    adsManager->InitializeMaxlovin();
    logDebug("Fetched value for 'someKey': {}", remoteConfiguration().get<std::string>("someKey", "defaultValue"));
}

void RemoteConfigurationSetting::onStart() {
    instance = this;
    remoteConfiguration().startCore(whileAlive(this, &RemoteConfigurationSetting::onCoreStarted));
}

void RemoteConfigurationSetting::onCoreStarted(const std::optional<std::string>& error) {
    if (error) {
        logError("The services core failed to initialise: {}", *error);
    } else {
        logDebug("The services core is initialised.");
    }
    // A failed core start is only logged, and the fetch goes ahead. Subscribing comes first so
    // that a quick answer is not missed.
    remoteConfiguration().fetchCompleted.add(this, &RemoteConfigurationSetting::OnRemoteConfigFetched);
    remoteConfiguration().fetch(UserAttributes{}, AppAttributes{});
}

bool remoteSwitch(bool RemoteValues::*value) {
    const RemoteValues* values = RemoteConfigurationSetting::instance.get();
    // Without an instance even a switch that defaults to true, such as IsOtherAds, reads as false.
    return values && values->*value;
}

}  // namespace tocalune
