#pragma once

#include <cstdint>

#include "app/options.h"
#include "app/services.h"
#include "engine/engine.h"
#include "platform/files/data_folder.h"
#include "platform/files/preference_file.h"

namespace tocalune {

/// The engine, wired to the game's content and its services, standing in its first scene. The player's window and
/// the pilot both drive one; the Device is theirs, and must exist first.
class GameRun {
public:
    GameRun(const Options& options, std::uint64_t seed, Threading threading);

    Engine& engine() { return engine_; }
    const AdHouse& ads() const { return services_.ads; }

private:
    DataFolder folder_;
    PreferenceFile preferenceFile_;
    Services services_;
    Engine engine_;
};

}  // namespace tocalune
