/*
 * Runs the game frame by frame with a fixed time step and turns logged faults and broken poses
 * into a Failure. Waiting is counted in frames, so its length does not depend on how fast the
 * machine is. The window and renderer are made by the first drawn frame, and a stage that never
 * draws goes without them. After quit the run is gone, and no further frame may be asked for.
 */
#include "pilot/stage.h"

#include "engine/core/search.h"
#include "pilot/script.h"
#include "platform/window/window.h"

namespace tocalune::pilot {

struct Stage::Screen {
    explicit Screen(glm::ivec2 size) : window({.title = "Tocalune pilot", .size = size, .offscreen = true}) {}

    // The window is declared first so that it outlives the renderer.
    Window window;
    Renderer renderer;
};

Stage::Stage(const Settings& settings) : settings_(settings) {
    device.setOnline(settings.game.network != NetworkOption::Offline);
    // The folder goes into the stage's own copy of the settings, which is why the run below is
    // started from settings_ and not from the argument.
    if (settings.game.dataDir.empty()) settings_.game.dataDir = temporaryFolder_.emplace().path();
    run_.emplace(settings_.game, settings.seed, Threading::Inline);
}

Stage::~Stage() = default;

void Stage::frame() {
    bareFrame(false);
    check();
}

void Stage::bareFrame(bool drawn) {
    engine().frame(1.0f / static_cast<float>(settings_.framesPerSecond), [this, drawn] {
        if (drawn) draw();
    });
}

void Stage::draw() {
    const Options& options = settings_.game;
    if (!screen_) screen_ = std::make_unique<Screen>(glm::ivec2(options.width, options.height));
    screen_->renderer.draw(options.width, options.height);
    screen_->renderer.finish();
}

void Stage::check() {
    failOnFault();
    walkObjects(Among::Active, [](const Object& object) {
        if (isFinite(object.localPosition()) && std::isfinite(object.localRotation().w)) return;
        throw Failure("a finite pose for " + object.name, "one that is not");
    });
}

void Stage::failOnFault() {
    if (const auto faults = log.takeFaults(); !faults.empty()) throw Failure("no error", faults.front());
}

int Stage::framesIn(float seconds) const {
    constexpr float longest = 1e6f;  // seconds
    // Clamping comes before the cast, so a huge time cannot overflow the int; a negative one gives
    // no frames.
    return static_cast<int>(
        std::lround(std::clamp(seconds, 0.0f, longest) * static_cast<float>(settings_.framesPerSecond)));
}

void Stage::wait(float seconds) {
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool Stage::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is also tested after the last frame, and a limit of zero tests it once without
    // running any.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Stage::shot(const std::filesystem::path& file) {
    bareFrame(true);
    // Checked before saving, so a frame that fails leaves no picture.
    check();
    screen_->renderer.savePng(file);
}

Renderer::Load Stage::drawnLoad() const {
    return screen_ ? screen_->renderer.load() : Renderer::Load{};
}

void Stage::quit() {
    run_.reset();
    failOnFault();
}

}  // namespace tocalune::pilot
