/*
 * Checks two things about long play: that loading scenes again and again leaves no memory or
 * objects behind, and that a run can be repeated exactly from its seed.
 */
#include <malloc.h>

#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "engine/core/search.h"
#include "engine/services/preferences.h"
#include "support/scene_pilot.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tocalune {
namespace {

// The address sanitizer replaces malloc, so glibc's own count would miss what it hands out.
std::size_t bytesAllocated() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = ::mallinfo2();
    // hblkhd counts the large blocks that are mapped directly, which uordblks leaves out.
    return heap.uordblks + heap.hblkhd;
#endif
}

int objectCount() {
    int count = 0;
    walkObjects(Among::All, [&count](const Object&) { ++count; });
    return count;
}

TEST(LongRun, NothingGrowsOverFiftySceneLoads) {
    setPrintedLogLevel(LogLevel::Fault);
    ScenePilot pilot("Tocalune");
    int loads = 0;
    const auto visitEveryScene = [&] {
        for (const Catalogue::Entry& scene : gameCatalogue().scenes) {
            pilot.perform(fmt::format("load \"{}\"", scene.name));
            pilot.perform("wait 0.1");
            ++loads;
        }
    };
    // The first visits fill the caches.
    visitEveryScene();
    visitEveryScene();
    const std::size_t bytes = bytesAllocated();
    const int objects = objectCount();

    // Whole rounds are run, so the loop ends on the same scene as the baseline did; with 7 scenes
    // it would stop after 8 rounds, at 56 loads.
    loads = 0;
    while (loads < 50) visitEveryScene();
    // A leak of 1000 bytes at each of fifty loads would already use this up.
    constexpr std::size_t slack = 50'000;  // bytes
    EXPECT_LT(bytesAllocated(), bytes + slack);
    EXPECT_EQ(objectCount(), objects);
}

/// Where every object stands after random play in each scene, and what was saved.
std::pair<std::string, PreferenceValues> outcome(std::uint64_t seed) {
    pilot::Pilot pilot(
        {.game = {.network = NetworkOption::Online, .scene = "MainMenu"}, .seed = seed, .framesPerSecond = 20});
    std::string places;
    for (const std::string scene : {"MainMenu", "Tocalune", "Bicycle"}) {
        pilot.perform("load " + scene);
        pilot.perform("random 15");
        walkObjects(Among::Active, [&places](const Object& object) {
            const Vec3 place = object.position();
            // fmt writes the shortest text that reads back as the same float, so equal text means
            // equal positions.
            places += fmt::format("{} {} {} {}\n", object.name, place.x, place.y, place.z);
        });
    }
    return {places, preferences().values()};
}

TEST(LongRun, TheSameSeedAndScriptGiveTheSameRun) {
    setPrintedLogLevel(LogLevel::Fault);
    const auto first = outcome(5);
    // Shows that the seed matters, and puts a different run between the two that must match, so
    // that state left behind could show.
    EXPECT_TRUE(outcome(6) != first);
    EXPECT_TRUE(outcome(5) == first);
}

}  // namespace
}  // namespace tocalune
