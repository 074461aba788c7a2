#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace tocalune {

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    struct Settings {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        bool offscreen = false;  ///< needs no display, and is never seen
    };

    /// Throws std::runtime_error, with one line that says why, when there is no display or no such context.
    explicit Window(const Settings& settings);

    /// In pixels.
    glm::ivec2 size() const;
    /// Shows what has been drawn, in step with the display.
    void present();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tocalune
