#pragma once

#include "content/scenes/kept_managers.h"
#include "game/services/ads_manager.h"
#include "game/services/connectivity.h"
#include "game/services/remote_configuration_setting.h"
#include "support/test_run.h"

namespace tocalune {

/// The game's kept managers over the scripted services, without the watchdogs, which would stop an offline run.
struct AdsRig {
    using Formats = std::vector<AdFormat>;
    using Units = std::vector<std::string>;

    AdsRig() = default;
    explicit AdsRig(Catalogue catalogue) : run(std::move(catalogue)) {}

    /// Fetches the built-in configuration with these changes, and lets the networks start and load.
    Ads_Manager& start(const ConfigValues& changes = {}) {
        for (const auto& [key, value] : changes) run.services.configuration.values[key] = value;
        run.build([](Scene& scene) {
            addKeptManagers(scene);
            findFirst<InternetManager>()->object().setActive(false);
        });
        settle();
        return *Ads_Manager::instance;
    }
    void settle() { run.frame(6); }

    TestRun run;
    ScriptedMediation& mediation = run.services.mediation;
    ScriptedSecondNetwork& second = run.services.second;
};

}  // namespace tocalune
