/*
 * Pushes SDL touch events by hand, pumps them into the engine and checks the finger events that
 * come out in the next frame.
 */
#include "platform/window/window_events.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "support/offscreen_window.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

void pushTouch(Uint32 type, SDL_FingerID finger, Vec2 fromTopLeft) {
    SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = fromTopLeft.x, .y = fromTopLeft.y}};
    SDL_PushEvent(&event);
}

TEST(WindowEvents, TouchesArriveApartWithYUpAndWithoutTheirMouseEcho) {
    const OffscreenWindow window({400, 200});
    TestRun run;
    // Events already queued by opening the window are taken out in a frame of their own.
    pumpWindowEvents(window, run.engine());
    run.frame();

    // In a window of 400 x 200 this becomes x = 0.25 * 400 = 100 and y = (1 - 0.75) * 200 = 50.
    pushTouch(SDL_FINGERDOWN, 7, {0.25f, 0.75f});
    // SDL marks a mouse event made from a touch with this id. It lies on the first finger's point
    // and must add nothing to the list.
    SDL_Event echo{.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .x = 100, .y = 150}};
    SDL_PushEvent(&echo);
    pushTouch(SDL_FINGERDOWN, 8, {0.75f, 0.25f});
    pushTouch(SDL_FINGERUP, 7, {0.25f, 0.75f});
    pumpWindowEvents(window, run.engine());
    run.frame();

    using Phase = FingerEvent::Phase;
    using Seen = std::tuple<Phase, int, float, float>;
    std::vector<Seen> seen;
    for (const FingerEvent& event : input().fingerEvents()) {
        seen.emplace_back(event.phase, event.finger, event.position.x, event.position.y);
    }
    EXPECT_EQ(seen,
              (std::vector<Seen>{{Phase::Down, 7, 100, 50}, {Phase::Down, 8, 300, 150}, {Phase::Up, 7, 100, 50}}));
}

}  // namespace
}  // namespace tocalune
