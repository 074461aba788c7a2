#include "pilot/measure.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "engine/core/search.h"

namespace tocalune::pilot {
namespace {

long peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

std::string measure(Stage& stage, float seconds, bool drawn) {
    using Clock = std::chrono::steady_clock;
    // The pilot may not have drawn this scene yet; a player's first frame of it belongs to its load.
    if (drawn) stage.bareFrame(true);

    std::vector<double> milliseconds(std::max(stage.framesIn(seconds), 1));
    const std::clock_t cpuBefore = std::clock();
    for (double& taken : milliseconds) {
        const auto start = Clock::now();
        stage.bareFrame(drawn);
        taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    logInfo("triangles={} draws={} cpu_ms={:.3f}", stage.drawnLoad().triangles, stage.drawnLoad().draws,
            cpuMilliseconds / static_cast<double>(milliseconds.size()));
    stage.check();
    std::ranges::sort(milliseconds);

    int objects = 0;
    walkObjects(Among::All, [&objects](const Object&) { ++objects; });
    return fmt::format("median_ms={:.3f} p99_ms={:.3f} peak_mb={} objects={}", milliseconds[milliseconds.size() / 2],
                       milliseconds[milliseconds.size() * 99 / 100], peakMegabytes(), objects);
}

}  // namespace tocalune::pilot
