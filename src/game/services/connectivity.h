#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

/// The kept watchdog that stops the game behind a panel while the device is offline.
class InternetManager : public Behaviour {
public:
    static inline Ref<InternetManager> instance;

    Ref<Object> noInternetPanel;
    float checkInterval = 2;  ///< real seconds

    void CheckConnection();
    void HandleConnection(bool status);
    void RetryConnection() { CheckConnection(); }
    void OpenInternetSettings();

private:
    void onCreate() override;
    void onStart() override;
    Routine poll();

    std::optional<bool> isConnected;  ///< the state handled last
};

/// A gentler watchdog, on scaled time: its panel stops nothing, and comes back if it is closed while still offline.
class NetCheck : public Behaviour {
public:
    Template noInternetPanelPrefab;

    void ShowNoInternetPanel();
    void HideNoInternetPanel();

private:
    void onCreate() override;
    Routine poll();
    void check();

    Ref<Object> currentPanel;
    bool isInternetAvailable = true;
};

/// For a button that opens the device's Wi-Fi settings.
class OpenWifiSettings : public Behaviour {
public:
    void OpenWiFiSettings();
};

}  // namespace tocalune
