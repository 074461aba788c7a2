/*
 * Empties SDL's event queue into the engine's input. translate() sorts events by type; touches and
 * the mouse both end in queueFinger(), which turns a share of the window into pixels counted from
 * the bottom left. Once the queue is empty, the cursor is set as input() then asks. Call it on the
 * thread that opened the window, as SDL expects.
 */
#include "platform/window/window_events.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/device.h"
#include "platform/window/window.h"

namespace tocalune {
namespace {

using Phase = FingerEvent::Phase;

constexpr int mouseFinger = -1;

// Holds as long as Key lists A to Z and Digit1 to Digit9 in unbroken order, as SDL does: D is
// three steps after A in both.
Key keyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// Keys go by their place on the keyboard, so that WASD is a cluster in any layout.
Key keyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return keyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return keyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL places 0 after 9, outside the run that starts at 1, so it is mapped by itself.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        // The back button on Android arrives as this, and acts as Escape.
        case SDL_SCANCODE_AC_BACK:
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

/// `share` runs 0..1 across the window, from its top left.
void queueFinger(const Window& window, Phase phase, int finger, Vec2 share) {
    // SDL counts down from the top, and the flip makes it count up from the bottom: in a window
    // 720 pixels high, a share of 0.25 becomes 0.75 * 720 = 540.
    input().queueFinger({phase, finger, Vec2(share.x, 1 - share.y) * Vec2(window.size())});
}

void queueTouch(const Window& window, Phase phase, const SDL_TouchFingerEvent& touch) {
    queueFinger(window, phase, static_cast<int>(touch.fingerId), {touch.x, touch.y});
}

template <class MouseEvent>
void queueMouse(const Window& window, Phase phase, const MouseEvent& mouse) {
    if (mouse.which == SDL_TOUCH_MOUSEID) return;  // the echo of a touch
    glm::ivec2 points{1, 1};                       // a dense screen has fewer of them than pixels
    SDL_GetWindowSize(SDL_GetWindowFromID(mouse.windowID), &points.x, &points.y);
    // Dividing points by points gives a share that does not depend on density: 640 of 1280 points
    // is 0.5, which becomes pixel 1280 in a window 2560 pixels wide.
    queueFinger(window, phase, mouseFinger, Vec2(mouse.x, mouse.y) / Vec2(points));
}

void translate(const SDL_Event& event, const Window& window, Engine& engine) {
    switch (event.type) {
        case SDL_FINGERDOWN: return queueTouch(window, Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return queueTouch(window, Phase::Move, event.tfinger);
        case SDL_FINGERUP: return queueTouch(window, Phase::Up, event.tfinger);
        case SDL_MOUSEBUTTONDOWN: return queueMouse(window, Phase::Down, event.button);
        case SDL_MOUSEMOTION: return queueMouse(window, Phase::Move, event.motion);
        case SDL_MOUSEBUTTONUP: return queueMouse(window, Phase::Up, event.button);
        case SDL_MOUSEWHEEL: return input().queueScroll(static_cast<float>(event.wheel.y));
        case SDL_KEYDOWN: return input().queueKey(keyAt(event.key.keysym.scancode), true);
        case SDL_KEYUP: return input().queueKey(keyAt(event.key.keysym.scancode), false);
        case SDL_QUIT: return device().quit();
        // A resize needs no case, since queueFinger() asks for the size each time.
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocus(false);
            return;
        default: return;
    }
}

}  // namespace

void pumpWindowEvents(const Window& window, Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, window, engine);

    SDL_SetRelativeMouseMode(input().cursor.locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(input().cursor.visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace tocalune
