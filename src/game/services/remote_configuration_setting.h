#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "game/services/remote_values.h"

namespace tocalune {

class Ads_Manager;

/// Fetches the remote values, holds them for everyone to read, and starts the ad networks once they are in.
class RemoteConfigurationSetting : public Behaviour, public RemoteValues {
public:
    struct UserAttributes {};
    struct AppAttributes {};

    static inline Ref<RemoteConfigurationSetting> instance;  ///< empty until one has started

    Ref<Ads_Manager> adsManager;
    bool AdBannerAdaptive = false;  ///< banner 1 spans the screen, and there is no banner 2

    // Nothing reads this.
    bool AdmobRevenueEvent = false;

    void OnRemoteConfigFetched(const ConfigResponse& configResponse);

private:
    void onStart() override;
    void onCoreStarted(const std::optional<std::string>& error);
};

/// Whether there is a remote configuration, with that switch on: `remoteSwitch(&RemoteValues::IsOtherAds)`.
bool remoteSwitch(bool RemoteValues::*value);

}  // namespace tocalune
