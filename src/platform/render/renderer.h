#pragma once

#include <filesystem>
#include <memory>

namespace tocalune {

/// Draws the running engine's scene and interface. It needs a Window for as long as it lives, and may be asked for
/// any frame, however many went undrawn before it.
class Renderer {
public:
    /// What the last frame's world was made of.
    struct Load {
        int triangles = 0;
        int draws = 0;
        int meshCopies = 0;  ///< the meshes kept on the GPU
    };

    /// Throws std::runtime_error when a font is missing.
    Renderer();
    ~Renderer();

    /// Draws into the window, whose size in pixels is given.
    void draw(int width, int height);
    /// Waits until the frame has really been drawn.
    void finish();
    /// Writes the frame that was last drawn and not yet presented. Throws std::runtime_error when it cannot.
    void savePng(const std::filesystem::path& file);
    Load load() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes_;
};

}  // namespace tocalune
