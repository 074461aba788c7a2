#pragma once

#include "pilot/pilot.h"

namespace tocalune {

/// The real game, standing in one of its scenes, for a test that plays it through the screen and also looks inside.
class ScenePilot : public pilot::Pilot {
public:
    /// Without a `dataDir` it saves in a temporary folder.
    explicit ScenePilot(std::string scene, int framesPerSecond = 60, std::filesystem::path dataDir = {})
        : Pilot({.game = {.dataDir = std::move(dataDir), .network = NetworkOption::Online, .scene = std::move(scene)},
                 .framesPerSecond = framesPerSecond}) {}

    void play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) perform(line);
    }
};

}  // namespace tocalune
