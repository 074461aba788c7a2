/*
 * Answers the engine's questions about the computer: memory, links and the screen saver through
 * SDL, the network from the system's list of interfaces, and the time from the system clock. Apart
 * from the opened sensor and a reachability fixed at construction, nothing is kept between calls.
 * Reachability tells whether an interface is up, not whether anything beyond it responds.
 */
#include "platform/device/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <ctime>

#include <SDL.h>

#include "engine/core/log.h"

namespace tocalune {
namespace {

// Masking three flags and comparing with two of them demands up and running, and rules out
// loopback. The address can be null, so it is tested first.
bool leadsOutside(const ifaddrs& interface) {
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

bool hasNetworkInterface() {
    ifaddrs* first = nullptr;
    // If the interfaces cannot be listed, the device counts as offline.
    if (::getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* interface = first; interface && !found; interface = interface->ifa_next) {
        found = leadsOutside(*interface);
    }
    ::freeifaddrs(first);
    return found;
}

}  // namespace

/// The first one that the machine has; without any, it reads as level.
class DesktopDevice::Accelerometer {
public:
    Accelerometer() : started_(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // An accelerometer that fails to open leaves sensor_ null, and the search goes on to the
        // next.
        for (int i = 0; started_ && !sensor_ && i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
        }
    }
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;
    ~Accelerometer() {
        if (sensor_) SDL_SensorClose(sensor_);
        // SDL counts the starts of a subsystem, so only one that succeeded may be matched by a
        // quit, after the sensor is closed.
        if (started_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

    Vec3 read() const {
        std::array<float, 3> support{};  // the push that holds the device up against gravity
        if (sensor_) SDL_SensorGetData(sensor_, support.data(), support.size());
        // Dividing by minus standard gravity turns the push into the pull, in units of g: (0,
        // 9.80665, 0) becomes (0, -1, 0).
        return Vec3(support[0], support[1], support[2]) / -SDL_STANDARD_GRAVITY;
    }

private:
    bool started_;
    SDL_Sensor* sensor_ = nullptr;
};

DesktopDevice::DesktopDevice(std::optional<Reachability> reported)
    : reported_(reported), accelerometer_(std::make_unique<Accelerometer>()) {}

DesktopDevice::~DesktopDevice() = default;

int DesktopDevice::memoryMegabytes() const {
    return SDL_GetSystemRAM();
}

Reachability DesktopDevice::reachability() const {
    if (reported_) return *reported_;
    // Any interface that is up reads as a local network, whatever its kind.
    return hasNetworkInterface() ? Reachability::LocalAreaNetwork : Reachability::NotReachable;
}

Vec3 DesktopDevice::acceleration() const {
    return accelerometer_->read();
}

UtcTime DesktopDevice::utcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

LocalTime DesktopDevice::localNow() const {
    const UtcTime now = utcNow();
    const std::time_t stamp = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&stamp, &local);
    // The offset is the one in force at that moment, daylight saving included: 12:00 UTC with 3600
    // seconds gives 13:00. Adding it to now keeps the milliseconds that the time_t lost.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

void DesktopDevice::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::openSystemSettings(const std::string& action) {
    throw std::runtime_error("this device cannot open " + action);
}

void DesktopDevice::launch(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) logError("Could not open {}: {}", link, SDL_GetError());
}

}  // namespace tocalune
