/*
 * Turns named controls into finger events at screen pixels, and runs the frames in which the game
 * takes them in. Each action first waits until its control rests within reach, closing ads that
 * stand in the way, and then keeps a Touch alive for as long as the finger is down. The end of the
 * Touch queues the lift, so a further frame follows for the game to see it. Held fingers live in a
 * map by control name until they are released.
 */
#include "pilot/fingers.h"

#include "engine/core/per_run.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui.h"
#include "pilot/lookup.h"
#include "pilot/script.h"

namespace tocalune::pilot {
namespace {

constexpr float patience = 5;         // seconds
constexpr float tapDuration = 0.05f;  // seconds

constexpr float longestAd = 10;  // seconds
constexpr const char* closeAdButton = "CloseAd";

PerRun<int> touchesBegun;

// Goes from the most basic cause to the least, since each test needs the ones before it to have
// passed.
std::string whyUnreachable(const std::string& name) {
    const Ref<Object> control = lookUp(name);
    if (!control) return "nothing of that name";
    if (!control->active()) return "it hidden";
    const Vec2 centre = ui().screenCentre(*control);
    if (centre != glm::clamp(centre, Vec2(0), Vec2(screenSize()))) return "it off screen";
    const Ref<Object> cover = ui().topmostAt(centre);
    return cover ? "it covered by " + cover->name : "that it takes no touch";
}

}  // namespace

Touch::Touch(Vec2 pixel) : finger_(++touchesBegun.get()), start_(pixel), position_(pixel) {
    report(FingerEvent::Phase::Down);
}

Touch::~Touch() {
    // A finger still held may be let go when there is no input left to tell.
    if (Input::exists()) report(FingerEvent::Phase::Up);
}

void Touch::moveBy(Vec2 pixels) {
    // Counts from where the finger came down, not from its last place, so repeated moves do not
    // add up.
    position_ = start_ + pixels;
    report(FingerEvent::Phase::Move);
}

void Touch::report(FingerEvent::Phase phase) const {
    input().queueFinger({phase, finger_, position_});
}

StickTouch::StickTouch(const Object& stick)
    : touch_(ui().screenCentre(stick)), reach_(stick.get<TouchStick>()->reach * canvasScale()) {}

Object& Fingers::awaitControl(const std::string& name) {
    // One that is still sliding or popping in would be gone from under the finger when it lifts.
    Ref<Object> control;
    Vec2 lastCentre{-1};
    int stillFrames = 0;
    const auto restsWithinReach = [&] {
        control = lookUp(name);
        if (!control || !control->active() || !ui().reachable(*control)) return false;
        const Vec2 centre = ui().screenCentre(*control);
        // The first sighting is far from the starting -1, so it gives 0; two more within 2 pixels
        // of the one before give 1 and 2, and the control counts as at rest.
        stillFrames = glm::distance(std::exchange(lastCentre, centre), centre) < 2 ? stillFrames + 1 : 0;
        return stillFrames >= 2;  // it also stands still for one frame at the top of a bounce
    };
    // The close button must not go through awaitPastAds, which would call closeAd and so wait for
    // this same button again.
    const bool found =
        name == closeAdButton ? stage_.waitUntil(restsWithinReach, longestAd) : awaitPastAds(restsWithinReach);
    if (!found) throw Failure(name + " within reach", whyUnreachable(name));
    return *control;
}

bool Fingers::awaitPastAds(const std::function<bool()>& condition) {
    // A rewarded ad does not count as in the way, so it is left to play on.
    const auto adInTheWay = [this] { return stage_.ad() && stage_.ad() != AdFormat::Rewarded; };
    while (stage_.waitUntil([&] { return adInTheWay() || condition(); }, patience)) {
        // Without an ad it was the condition that ended the wait. After closing one, the loop
        // grants the condition a fresh 5 seconds.
        if (!adInTheWay()) return true;
        closeAd();
    }
    return false;
}

void Fingers::closeAds() {
    while (stage_.ad()) closeAd();
}

/// The game hears of the close a frame later, and may answer with another ad.
void Fingers::closeAd() {
    tap(closeAdButton);
    stage_.frame();
}

void Fingers::tap(const std::string& name) {
    {
        const Touch touch(ui().screenCentre(awaitControl(name)));
        // At 10 frames a second the tap's 0.05 s is only half a frame, so this one makes sure the
        // press is seen.
        stage_.frame();
        stage_.wait(tapDuration);
    }
    stage_.frame();
}

void Fingers::hold(const std::string& name) {
    if (held_.contains(name)) throw Failure(name + " free", "it held already");
    // Touch can be neither copied nor moved, so it is built in place. If the control is never
    // found, nothing is held.
    held_.try_emplace(name, ui().screenCentre(awaitControl(name)));
    stage_.frame();
}

void Fingers::release(const std::string& name) {
    if (held_.erase(name) == 0) throw Failure("a finger on " + name, "none");
    stage_.frame();
}

void Fingers::pressKey(Key key, float seconds) {
    input().queueKey(key, true);
    // At least one frame, or a press of 0 seconds would go up before the game saw it down.
    for (int left = std::max(stage_.framesIn(seconds), 1); left > 0; --left) stage_.frame();
    input().queueKey(key, false);
    stage_.frame();
}

void Fingers::pushStick(Vec2 deflection, float seconds) {
    {
        StickTouch thumb(awaitControl("Stick"));
        thumb.push(deflection);
        stage_.wait(seconds);
    }
    stage_.frame();
}

void Fingers::drag(Vec2 from, Vec2 by, int frames) {
    {
        Touch touch(from);
        for (int i = 1; i <= frames; ++i) {
            // By 100 pixels in 4 frames, the finger stands at 25, 50, 75 and then 100.
            touch.moveBy(by * (static_cast<float>(i) / static_cast<float>(frames)));
            stage_.frame();
        }
    }
    stage_.frame();
}

}  // namespace tocalune::pilot
