#pragma once

#include <memory>
#include <optional>

#include "engine/services/device.h"

namespace tocalune {

/// The computer that the game really runs on. A Window must outlive it.
class DesktopDevice : public Device {
public:
    /// It reports `reported`, when given, instead of what its network interfaces say.
    explicit DesktopDevice(std::optional<Reachability> reported);
    ~DesktopDevice() override;

    int memoryMegabytes() const override;
    Reachability reachability() const override;
    Vec3 acceleration() const override;
    UtcTime utcNow() const override;
    LocalTime localNow() const override;
    void keepScreenAwake() override;
    void openSystemSettings(const std::string& action) override;

private:
    class Accelerometer;

    void launch(const std::string& link) override;

    std::optional<Reachability> reported_;
    std::unique_ptr<Accelerometer> accelerometer_;
};

}  // namespace tocalune
