/*
 * Draws a frame in two layers: the world goes into an off-screen target that is copied to the
 * window, and the interface is then drawn straight onto the window. Without a camera the window is
 * only cleared to a sky colour before the interface. Passes holds the GPU side of it all, and also
 * the size and load of the last frame, which savePng and load read afterwards.
 */
#include "platform/render/renderer.h"

#include <stdexcept>

#include <stb_image_write.h>

#include "engine/graphics/camera.h"
#include "platform/render/fonts.h"
#include "platform/render/ui_pass.h"
#include "platform/render/world_painter.h"

namespace tocalune {

namespace {

constexpr GLuint windowFramebuffer = 0;

std::unique_ptr<RenderTarget> targetForWindow(glm::ivec2 size, const EdgeFilter& edges) {
    if (gl::drawsInSoftware()) return std::make_unique<FilteredTarget>(size, edges);
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    // The answer is that of the bound framebuffer, hence the binding first. It decides the format
    // because a multisampled picture is copied between matching formats.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return std::make_unique<SampledTarget>(size, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
}

}  // namespace

// The order matters: members are built from top to bottom, and `world` and `ui` are handed those
// above them. `target` may refer to `edges`, so it stands below and is destroyed first.
struct Renderer::Passes {
    Fonts fonts;
    TextureCache textures;
    EdgeFilter edges;
    WorldPainter world{textures, fonts, edges};
    UiPass ui{textures, fonts};
    std::unique_ptr<RenderTarget> target;
    glm::ivec2 size;
    Load load;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {
    glReleaseShaderCompiler();  // the passes have all their programs, and it holds several megabytes
}

Renderer::~Renderer() = default;

void Renderer::draw(int width, int height) {
    // A window without area leaves the last size and load as they were.
    if (width <= 0 || height <= 0) return;
    Passes& passes = *passes_;
    passes.size = {width, height};
    // Frees the copies whose source textures have died since the last frame, which nothing else
    // here does.
    passes.textures.dropUnused();

    if (const Ref<Camera> camera = mainCamera()) {
        if (!passes.target || passes.target->size() != passes.size) {
            passes.target = targetForWindow(passes.size, passes.edges);
        }
        passes.load = passes.world.draw(*camera, *passes.target);
        // The interface is laid out while the world is filled in, and handed over while its edges are smoothed.
        gl::startFilling();
        passes.ui.prepare();
        passes.target->copyTo(windowFramebuffer);
        gl::startFilling();
    } else {
        const Color sky = Daylight{}.zenith;
        passes.load = {};
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        glClearColor(sky.r, sky.g, sky.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        passes.ui.prepare();
    }
    // The branch without a camera has set no viewport, and the interface needs one that fits the
    // window.
    glViewport(0, 0, width, height);
    passes.ui.draw();
}

void Renderer::finish() {
    glFinish();
}

void Renderer::savePng(const std::filesystem::path& file) {
    constexpr int channels = 4;
    const glm::ivec2 size = passes_->size;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * channels);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The window's alpha says nothing about the picture, so the file is made opaque throughout.
    for (std::size_t alpha = channels - 1; alpha < pixels.size(); alpha += channels) pixels[alpha] = UINT8_MAX;

    // GL hands over the bottom row first, while a PNG begins with the top one.
    stbi_flip_vertically_on_write(1);
    if (pixels.empty() || !stbi_write_png(file.c_str(), size.x, size.y, channels, pixels.data(), size.x * channels)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Renderer::Load Renderer::load() const {
    return passes_->load;
}

}  // namespace tocalune
