/*
 * Derives the simulated wall clock from GameTime's realNow: 1.5 puts it 1500 milliseconds past
 * clockOrigin, and without a GameTime it stands at clockOrigin.
 */
#include "platform/device/simulated_device.h"

#include "engine/core/game_time.h"

namespace tocalune {

UtcTime SimulatedDevice::utcNow() const {
    const std::chrono::duration<double> played(GameTime::exists() ? GameTime::current().realNow() : 0);
    return clockOrigin + std::chrono::round<std::chrono::milliseconds>(played);
}

void SimulatedDevice::openSystemSettings(const std::string& action) {
    throw std::runtime_error("this device cannot open " + action);
}

}  // namespace tocalune
