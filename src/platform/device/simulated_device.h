#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/services/device.h"

namespace tocalune {

/// The device of the pilot and the tests: its state is set by hand, and its wall clock follows the frames.
class SimulatedDevice : public Device {
public:
    int memory = 4096;  ///< megabytes
    Reachability network = Reachability::LocalAreaNetwork;
    Vec3 tilt;
    /// The wall clock at the run's first frame; move it to make the clock jump. Local time is the same.
    UtcTime clockOrigin = std::chrono::sys_days{std::chrono::March / 1 / 2026} + std::chrono::hours{9};

    std::vector<std::string> openedLinks;

    void setOnline(bool online) { network = online ? Reachability::LocalAreaNetwork : Reachability::NotReachable; }

    int memoryMegabytes() const override { return memory; }
    Reachability reachability() const override { return network; }
    Vec3 acceleration() const override { return tilt; }
    UtcTime utcNow() const override;
    LocalTime localNow() const override { return LocalTime(utcNow().time_since_epoch()); }
    void keepScreenAwake() override {}
    void openSystemSettings(const std::string& action) override;

private:
    void launch(const std::string& link) override { openedLinks.push_back(link); }
};

}  // namespace tocalune
