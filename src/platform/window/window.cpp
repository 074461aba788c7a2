#include "platform/window/window.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace tocalune {

namespace {

constexpr glm::ivec2 smallestSize{320, 180};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A software rasteriser fills pixels on a thread for each core; one core is left to the game's thread, which hands
/// it the triangles and would otherwise wait for a turn. Read when the first context is made.
void leaveACoreToTheGame() {
    constexpr const char* rasterThreads = "LP_NUM_THREADS";
    const int cores = SDL_GetCPUCount();
    if (cores > 2) SDL_setenv(rasterThreads, std::to_string(cores - 1).c_str(), 0);
}

SDL_Window* openWindow(const Window::Settings& settings) {
    leaveACoreToTheGame();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn into a target of the renderer's own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen && !settings.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.size.x, settings.size.y, flags);
    if (!window) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Outside a desktop login, merely trying Wayland prints a complaint that is not ours.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");

    // With no display, SDL falls back on a driver that shows nothing.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the display: none was found");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Settings& settings)
    : video_(settings.offscreen),
      window_(openWindow(settings), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("cannot draw with OpenGL ES 3");
    SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
}

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace tocalune
