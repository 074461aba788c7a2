#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "pilot/fingers.h"
#include "pilot/script.h"
#include "pilot/stage.h"
#include "pilot/steering.h"

namespace tocalune::pilot {

/// Plays the game from the lines of a script.
class Pilot {
public:
    explicit Pilot(const Settings& settings);

    /// Throws a Failure when the line is not a command, or the command does not get what it expects.
    void perform(std::string_view line);

    Stage& stage() { return stage_; }

private:
    struct Command;
    static const Command& commandNamed(const std::string& name);

    void key(const Words& words);
    void walk(const Words& words);
    void load(const Words& words);
    void expect(const Words& words);

    Stage stage_;
    Fingers fingers_{stage_};
    Steering steering_{stage_, fingers_};
    Random chance_;  ///< apart from the game's own
};

}  // namespace tocalune::pilot
