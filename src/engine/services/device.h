#pragma once

#include <chrono>
#include <string>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace tocalune {

enum class Reachability { NotReachable, CarrierData, LocalAreaNetwork };

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The phone or computer that the game runs on.
class Device : public Current<Device> {
public:
    virtual ~Device() = default;

    virtual int memoryMegabytes() const = 0;
    virtual Reachability reachability() const = 0;
    /// In units of gravity; x grows as the screen tilts to the right.
    virtual Vec3 acceleration() const = 0;
    virtual UtcTime utcNow() const = 0;
    virtual LocalTime localNow() const = 0;

    virtual void keepScreenAwake() = 0;
    /// Opens a screen of the system's settings by its action. Throws where the device cannot.
    virtual void openSystemSettings(const std::string& action) = 0;

    bool online() const { return reachability() != Reachability::NotReachable; }
    /// Opens an http, https or market link. An empty link opens nothing; any other is refused and logged.
    void openLink(const std::string& link);

    /// Asks for the run to end after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    virtual void launch(const std::string& link) = 0;

    bool quitRequested_ = false;
};

inline Device& device() {
    return Device::current();
}

}  // namespace tocalune
