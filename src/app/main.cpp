/*
 * Reads the command line and runs the game in a window until the desktop asks to quit. Each pass
 * of the loop takes window events, advances the engine by the time since the last pass, draws from
 * within the engine's frame and then hands the voices to the speakers. An exception from any of
 * this ends as one line on stderr and exit status 1.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/game_run.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "platform/audio/sound_output.h"
#include "platform/device/desktop_device.h"
#include "platform/device/heap.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "platform/window/window_events.h"

namespace tocalune {
namespace {

using Clock = std::chrono::steady_clock;

/// Keeps the loop from spinning where the display does not pace it, as while the window is hidden.
constexpr auto shortestFrame = std::chrono::milliseconds(4);

// Auto gives no value, which leaves the device without a prescribed answer.
std::optional<Reachability> reportedNetwork(NetworkOption option) {
    if (option == NetworkOption::Auto) return std::nullopt;
    return option == NetworkOption::Online ? Reachability::LocalAreaNetwork : Reachability::NotReachable;
}

std::vector<Voice> voicesAtCamera() {
    const Ref<Camera> camera = mainCamera();
    // Without a main camera the voices are asked for with a null listener.
    return audio().voices(camera ? &camera->object() : nullptr);
}

// The locals are destroyed in reverse order, so the speakers, the run and the renderer go before
// the window does.
void play(const Options& options) {
    keepHeapLean();
    Window window({.title = "Tocalune Zoo", .size = {options.width, options.height}, .fullscreen = options.fullscreen});
    Renderer renderer;
    DesktopDevice desktop(reportedNetwork(options.network));
    GameRun run(options, std::random_device{}(), Threading::Background);
    SoundOutput speakers;

    auto frameStart = Clock::now();
    while (!desktop.quitRequested()) {
        // Counted from the start of the last frame, not its end: after 1 ms of work this waits 3
        // ms, after 10 ms not at all.
        std::this_thread::sleep_until(frameStart + shortestFrame);
        const auto previousStart = std::exchange(frameStart, Clock::now());
        pumpWindowEvents(window, run.engine());
        const glm::ivec2 size = window.size();
        // Read anew each frame, after the events, so that a resized window is drawn at its new
        // size.
        graphics().screenSize = size;
        run.engine().frame(std::chrono::duration<float>(frameStart - previousStart).count(), [&] {
            renderer.draw(size.x, size.y);
            window.present();
        });
        speakers.follow(voicesAtCamera(), audio().paused);
    }
}

}  // namespace
}  // namespace tocalune

int main(int argc, char** argv) {
    try {
        tocalune::Options options;
        CLI::App command("A monkey loose in a zoo.", "tocalune");
        describeOptions(command, options);
        // A status of 0, as after the help, is still a value and ends the program here.
        if (const auto status = tocalune::parseCommandLine(command, argc, argv)) return *status;
        tocalune::play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tocalune: {}\n", error.what());
        return 1;
    }
}
