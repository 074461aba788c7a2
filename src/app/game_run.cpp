/*
 * Opens the data folder, builds the services and the engine on it, and loads the first scene
 * before the constructor returns.
 */
#include "app/game_run.h"

#include "content/catalogue.h"
#include "content/scenes/kept_managers.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics.h"

namespace tocalune {
namespace {

// An empty name takes scene 0. A named scene is loaded with the kept managers already built and
// started.
void enterFirstScene(const std::string& name) {
    if (name.empty()) {
        loadScene(0);
    } else {
        Scene managers;
        world().build([&managers] { addKeptManagers(managers); });
        world().startPending();
        loadScene(name);
    }
    world().loadRequestedScene();
}

}  // namespace

GameRun::GameRun(const Options& options, std::uint64_t seed, Threading threading)
    : folder_(options.dataDir.empty() ? defaultDataFolder() : options.dataDir),
      preferenceFile_(folder_.path()),
      services_(folder_.path(), options.config, threading),
      engine_(gameCatalogue(), preferenceFile_, seed) {
    // Set before the scene is built, so that whatever reads the size then finds it.
    graphics().screenSize = {options.width, options.height};
    enterFirstScene(options.scene);
}

}  // namespace tocalune
