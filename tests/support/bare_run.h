#pragma once

#include <chrono>
#include <thread>

#include "support/test_run.h"

namespace tocalune {

/// A run with no services of its own, for tests of the real clients. Declare it after them.
struct BareRun {
    BareRun() { setPrintedLogLevel(LogLevel::Fault); }
    ~BareRun() { EXPECT_EQ(log.takeFaults(), std::vector<std::string>{}); }

    void frame(float elapsed = 0) { engine.frame(elapsed); }
    /// Runs frames that take no game time, until other threads have brought the condition about.
    bool waitForThreads(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        return condition();
    }

    LogRecord log;
    SimulatedDevice device;
    MemoryStore store;
    Engine engine{{}, store, 1};
};

}  // namespace tocalune
