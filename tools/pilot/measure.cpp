/*
 * Measures what frames and scene loads cost in time and memory, and can crowd the forecourt to
 * make them heavier. Frames are timed one by one by a steady clock, then sorted to read off the
 * median and the 99th percentile. The results come back as one line of key=value pairs, while the
 * drawing load and processor time go to the log. The memory figures rely on Linux.
 */
#include "pilot/measure.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

#include "content/scenes/zoo/layout.h"
#include "content/templates/items.h"
#include "content/templates/visitors.h"
#include "engine/core/random.h"
#include "engine/core/search.h"
#include "game/visitors/visitor_script.h"

namespace tocalune::pilot {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The first two numbers are the total and the resident size in pages: 25600 resident pages of
    // 4096 bytes make 100 megabytes.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1024L * 1024);
}

long peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return usage.ru_maxrss / 1024;
}

}  // namespace

std::string measure(Stage& stage, float seconds, bool drawn) {
    // The pilot may not have drawn this scene yet; a player's first frame of it belongs to its load.
    if (drawn) stage.bareFrame(true);

    // Holds at least one frame, since the average and the percentiles below need one. Sized
    // beforehand, so the timed loop does not allocate for it.
    std::vector<double> milliseconds(std::max(stage.framesIn(seconds), 1));
    const std::clock_t cpuBefore = std::clock();
    for (double& taken : milliseconds) {
        const auto start = Clock::now();
        stage.bareFrame(drawn);
        taken = millisecondsSince(start);
    }
    // Covers the whole process, so with several threads at work it can exceed the time that
    // passed.
    const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const Renderer::Load load = stage.drawnLoad();
    logInfo("triangles={} draws={} mesh_copies={} cpu_ms={:.3f}", load.triangles, load.draws, load.meshCopies,
            cpuMilliseconds / static_cast<double>(milliseconds.size()));
    stage.check();
    std::ranges::sort(milliseconds);

    int objects = 0;
    walkObjects(Among::All, [&objects](const Object&) { ++objects; });
    // Of 300 sorted frames these are entries 150 and 297; a single frame gives entry 0 for both.
    return fmt::format("median_ms={:.3f} p99_ms={:.3f} peak_mb={} objects={}", milliseconds[milliseconds.size() / 2],
                       milliseconds[milliseconds.size() * 99 / 100], peakMegabytes(), objects);
}

std::string measureLoad(Stage& stage, const std::string& scene) {
    const auto start = Clock::now();
    loadScene(scene);
    // A frame must follow the request before the scene is there, as in the pilot's load command;
    // the next one draws it.
    stage.bareFrame(false);
    stage.bareFrame(true);
    return fmt::format("load_ms={:.0f} resident_mb={}", millisecondsSince(start), residentMegabytes());
}

void addThrong(int count) {
    const layout::Plot& court = layout::forecourt;
    const auto somewhere = [](float westmost, float eastmost) {
        const float x = random().range(westmost, eastmost);
        return Vec3(x, 0, random().range(layout::forecourt.south + 1, layout::forecourt.north - 1));
    };
    for (int i = 0; i < count; ++i) {
        const Vec3 start = somewhere(court.west + 3, court.centre().x);
        const auto visitor = instantiate(random().pick(visitors::dayTrippers()), start).get<VisitorScript>();
        // Each visitor gets a goal of its own, 12 metres east of where it starts, and starts in
        // the western half of the court. With the item, one step of this loop adds at least three
        // objects to the world.
        visitor->exitPoint = visitor->currentTarget = createObject("Goal", start + worldRight * 12.0f);
        visitor->currentState = VisitorScript::State::WalkingToExit;
        instantiate(items::coconut(), somewhere(court.west + 3, court.east - 6) + worldUp * random().range(1, 9));
    }
}

}  // namespace tocalune::pilot
