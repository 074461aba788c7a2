#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/game_run.h"
#include "engine/core/log_record.h"
#include "platform/device/simulated_device.h"
#include "platform/render/renderer.h"

namespace tocalune::pilot {

struct Settings {
    Options game{.network = NetworkOption::Online};
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
};

/// The game on a simulated device and clock, drawn only on request.
class Stage {
public:
    explicit Stage(const Settings& settings);
    ~Stage();

    /// Fails if the frame logs a fault or leaves an object somewhere that is not finite.
    void frame();
    /// The same without the checks, for timing. A drawn frame is also finished.
    void bareFrame(bool drawn);
    void check();
    void wait(float seconds);
    /// False if the condition does not hold within that much real time.
    bool waitUntil(const std::function<bool()>& condition, float limit);
    int framesIn(float seconds) const;

    /// Runs one frame, and writes its picture.
    void shot(const std::filesystem::path& file);
    /// What the last drawn frame was made of.
    Renderer::Load drawnLoad() const;
    /// Ends the run as quitting does, and fails if that logs a fault.
    void quit();

    Engine& engine() { return run_->engine(); }
    /// The format of the full-screen ad that is up.
    std::optional<AdFormat> ad() const { return run_->ads().showing(); }

    LogRecord log;
    SimulatedDevice device;

private:
    struct Screen;

    void draw();
    void failOnFault();

    Settings settings_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::unique_ptr<Screen> screen_;
    std::optional<GameRun> run_;
};

}  // namespace tocalune::pilot
