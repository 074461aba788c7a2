#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/services/remote_configuration.h"
#include "platform/services/download.h"
#include "platform/services/worker.h"

namespace tocalune {

/// Fetches the remote configuration, a flat JSON object. A good answer is cached; without one it falls back to the
/// cache, and then to the defaults.
class ConfigurationClient : public RemoteConfiguration {
public:
    struct Settings {
        std::string source;  ///< a file or a URL; empty: always the defaults
        std::filesystem::path cacheFile;
        ConfigValues defaults;
        DownloadLimits limits;
    };

    ConfigurationClient(Settings settings, Threading threading) : settings_(std::move(settings)), worker_(threading) {}
    ~ConfigurationClient() override { ending_ = true; }

    void startCore(CoreStarted completed) override;

private:
    void request() override;
    std::pair<ConfigOrigin, ConfigValues> bestValues() const;
    void cache(const std::string& text) const;

    const Settings settings_;
    std::atomic<bool> ending_ = false;
    Worker worker_;
};

}  // namespace tocalune
