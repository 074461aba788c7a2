#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log_record.h"
#include "engine/core/scene.h"
#include "engine/core/search.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "platform/device/simulated_device.h"
#include "support/scripted_services.h"

namespace tocalune {

/// Preferences that rest in memory.
struct MemoryStore : PreferenceStore {
    PreferenceValues load() override { return stored; }
    bool store(const PreferenceValues& values) override;

    PreferenceValues stored;
    int writes = 0;
    bool full = false;  ///< every write fails
};

/// A run of the engine with no window, files or network. It fails the test if a fault is logged and not taken.
/// Hold one in a test, or in a fixture.
class TestRun {
public:
    /// The game's scene names all load empty scenes here, and its resources are the real ones.
    TestRun();
    explicit TestRun(Catalogue catalogue);
    ~TestRun();

    /// Builds objects as a scene does (no callback until `construct` returns), then runs their starts.
    void build(const std::function<void(Scene&)>& construct);
    /// Loads a scene of the catalogue now.
    void load(const std::string& sceneName);

    void frame(int count = 1);
    /// Runs frames for that much real time.
    void wait(float seconds);
    /// False if the condition does not hold within that much real time.
    bool waitUntil(const std::function<bool()>& condition, float limit = 10);
    /// Quits and begins a new run on what was stored.
    void restart();

    Engine& engine() { return *engine_; }

    float frameTime = 1.0f / 60;  ///< seconds
    LogRecord log;
    SimulatedDevice device;
    MemoryStore store;
    ScriptedServices services;

private:
    void begin();

    Catalogue catalogue_;
    std::optional<Engine> engine_;
};

/// For EXPECT_TRUE: whether two points lie within `tolerance` of each other.
testing::AssertionResult near(Vec3 found, Vec3 expected, float tolerance = 0.001f);

}  // namespace tocalune
