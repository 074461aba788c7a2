/*
 * Polls the device's online state from two separate watchdogs and shows a panel while it is
 * offline. InternetManager also sets the time scale to 0, so it waits in real seconds; NetCheck
 * waits in scaled seconds, so its polling stalls while the scale is 0. Each remembers the last
 * state in its own field and compares the next poll with it.
 */
#include "game/services/connectivity.h"

#include <utility>

#include "engine/services/device.h"

namespace tocalune {
namespace {

constexpr float netCheckInterval = 5;  // seconds

// Shared by both settings buttons; a std::exception ends here as a log line that starts with the
// caller's own text.
void openWifiScreen(std::string_view failureLine) {
    try {
        device().openSystemSettings("android.settings.WIFI_SETTINGS");
    } catch (const std::exception& error) {
        logError("{}{}", failureLine, error.what());
    }
}

}  // namespace

void InternetManager::CheckConnection() {
    HandleConnection(device().online());
}

void InternetManager::HandleConnection(bool status) {
    // An empty optional equals neither true nor false, so the first poll gets through even when it
    // finds the device online.
    if (isConnected == status) return;
    isConnected = status;
    logInfo("{}", status ? "Network Available ✅" : "No Network ❌");
    noInternetPanel->setActive(!status);
    setTimeScale(status ? 1 : 0);
}

void InternetManager::OpenInternetSettings() {
    openWifiScreen("Failed to open settings: ");
}

void InternetManager::onCreate() {
    // The first instance wins: a later one destroys its own object and leaves `instance` as it
    // was.
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void InternetManager::onStart() {
    noInternetPanel->setActive(false);
    setTimeScale(1);
    startRoutine(poll());
}

Routine InternetManager::poll() {
    while (true) {
        CheckConnection();
        co_await realSeconds(checkInterval);
    }
}

void NetCheck::ShowNoInternetPanel() {
    if (!noInternetPanelPrefab) return;
    if (currentPanel) {
        currentPanel->setActive(true);
    } else {
        // Hiding destroys the panel, so a new outage instantiates it again; until then it has to
        // outlive scene changes.
        currentPanel = instantiate(noInternetPanelPrefab);
        currentPanel->keepAcrossScenes();
    }
    logInfo(" No Internet - Panel Shown");
}

void NetCheck::HideNoInternetPanel() {
    if (!currentPanel) return;
    currentPanel->destroy();
    currentPanel = nullptr;
    logInfo(" Internet Back - Panel Hidden");
}

void NetCheck::onCreate() {
    startRoutine(poll());
}

Routine NetCheck::poll() {
    while (true) {
        // The wait comes first, so a start without a network shows the panel after about 5
        // seconds.
        co_await seconds(netCheckInterval);
        check();
    }
}

void NetCheck::check() {
    const bool online = device().online();
    // Stores the new state and yields the old one, so true then false shows the panel, while false
    // then false only revives a closed one.
    const bool wasOnline = std::exchange(isInternetAvailable, online);
    if (online) {
        if (!wasOnline) HideNoInternetPanel();
    } else if (wasOnline) {
        ShowNoInternetPanel();
    } else if (currentPanel && !currentPanel->activeSelf()) {
        currentPanel->setActive(true);
        logInfo("Internet still off — Re-enabled No Internet panel");
    }
}

void OpenWifiSettings::OpenWiFiSettings() {
    openWifiScreen("Failed to open WiFi settings: ");
}

}  // namespace tocalune
