/*
 * Drives a real engine by hand for tests: construction begins a run, and each wait is turned into
 * a whole number of fixed-length frames. A restart replaces only the engine, so the store and the
 * scripted services carry over.
 */
#include "support/test_run.h"

#include "content/catalogue.h"
#include "engine/core/world.h"

namespace tocalune {
namespace {

Catalogue emptyScenes() {
    Catalogue catalogue = gameCatalogue();
    for (Catalogue::Entry& scene : catalogue.scenes) scene.build = [](Scene&) {};
    return catalogue;
}

}  // namespace

bool MemoryStore::store(const PreferenceValues& values) {
    // Refuses before anything is touched, so the values stored earlier and the count of writes
    // stay as they were.
    if (full) return false;
    stored = values;
    ++writes;
    return true;
}

TestRun::TestRun() : TestRun(emptyScenes()) {}

TestRun::TestRun(Catalogue catalogue) : catalogue_(std::move(catalogue)) {
    setPrintedLogLevel(LogLevel::Fault);
    begin();
}

TestRun::~TestRun() {
    // Goes first, so that faults logged while the engine shuts down are still found below.
    engine_.reset();
    for (const std::string& fault : log.takeFaults()) ADD_FAILURE() << "fault: " << fault;
}

void TestRun::begin() {
    engine_.emplace(catalogue_, store, 1);
}

void TestRun::build(const std::function<void(Scene&)>& construct) {
    Scene scene;
    world().build([&] { construct(scene); });
    world().startPending();
}

void TestRun::load(const std::string& sceneName) {
    loadScene(sceneName);
    frame();
}

void TestRun::frame(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(frameTime);
}

void TestRun::wait(float seconds) {
    // Rounds because the division may land just under a whole number: 0.05 s at 1/60 s is 3
    // frames, not 2.
    frame(static_cast<int>(std::lround(seconds / frameTime)));
}

bool TestRun::waitUntil(const std::function<bool()>& condition, float limit) {
    // Tests before each frame and once more after the last, so a limit of 0 tests without running
    // any.
    for (long left = std::lround(limit / frameTime); left > 0 && !condition(); --left) frame();
    return condition();
}

void TestRun::restart() {
    device.clockOrigin = device.utcNow();
    engine_.reset();
    begin();
}

testing::AssertionResult near(Vec3 found, Vec3 expected, float tolerance) {
    if (glm::distance(found, expected) <= tolerance) return testing::AssertionSuccess();
    const auto text = [](Vec3 v) { return fmt::format("({:.4f}, {:.4f}, {:.4f})", v.x, v.y, v.z); };
    return testing::AssertionFailure() << text(found) << " is not within " << tolerance << " of " << text(expected);
}

}  // namespace tocalune
