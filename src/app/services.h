#pragma once

#include <filesystem>
#include <string>

#include "platform/ads/house_mediation.h"
#include "platform/ads/house_second_network.h"
#include "platform/services/analytics_file.h"
#include "platform/services/configuration_client.h"

namespace tocalune {

/// The clients behind the engine's ad, analytics and configuration interfaces. They must outlive the engine.
struct Services {
    Services(const std::filesystem::path& dataFolder, const std::string& configSource, Threading threading);

    AdHouse ads;
    HouseMediation mediation{ads};
    HouseSecondNetwork second{ads};
    AnalyticsFile analytics;
    ConfigurationClient configuration;
};

}  // namespace tocalune
