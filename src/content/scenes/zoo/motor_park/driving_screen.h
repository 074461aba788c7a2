#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tocalune {

class Button;
class Object;
struct Hud;

/// What the player has in front of them in a vehicle.
struct DrivingScreen {
    Ref<Object> controls;  ///< hidden at first; the follow camera is on while they show
    Ref<Button> exit;
};

DrivingScreen addDrivingScreen(const Hud& hud, Object& vehicle, std::string name, std::string exitName);

}  // namespace tocalune
