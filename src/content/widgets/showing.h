#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

/// Things that happen while an object shows.
namespace tocalune {

/// Tells when its object is shown and hidden.
class Showing : public Component {
public:
    Event<> shown;
    Event<> hidden;

private:
    void onEnable() override { shown.raise(); }
    void onDisable() override { hidden.raise(); }
};

/// Keeps the game still while its object shows, whoever sets the time scale meanwhile.
class HoldsTime : public Component {
private:
    void onEnable() override { hold_.emplace(); }
    void onDisable() override { hold_.reset(); }

    std::optional<TimeHold> hold_;
};

}  // namespace tocalune
