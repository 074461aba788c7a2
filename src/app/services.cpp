/*
 * Places the analytics and the cached configuration in the data folder, and passes one threading
 * choice to the ads, the analytics and the configuration.
 */
#include "app/services.h"

#include "game/services/remote_values.h"

namespace tocalune {

Services::Services(const std::filesystem::path& dataFolder, const std::string& configSource, Threading threading)
    : ads(threading),
      analytics(dataFolder / "analytics.jsonl", threading),
      configuration(
          {.source = configSource, .cacheFile = dataFolder / "configuration.json", .defaults = builtInConfiguration()},
          threading) {}

}  // namespace tocalune
