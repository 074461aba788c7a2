#pragma once

#include "content/scenes/zoo/motor_park/coachwork.h"

namespace tocalune {

/// Makes a root object into the vehicle as it is driven: its body, wheels, driver, sound and smoke.
Coachwork makeDrivenCar(Object& vehicle);
Coachwork makeDrivenBike(Object& vehicle);

}  // namespace tocalune
