/*
 * Renders a portrait's parts into a target of their own and reads the result back as a bitmap. The
 * parts are sorted into solid and translucent, framed by a view fitted to their posed vertices,
 * and drawn without shadows at twice the size, then halved. The GL state that this disturbs is
 * saved first and put back on leaving.
 */
#include "platform/render/portrait_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/portrait.h"
#include "platform/render/render_target.h"

namespace tocalune {

namespace {

constexpr float share = 0.94f;  // of the picture that the model fills

/// Puts the picture in hand back when it goes.
class Interruption {
public:
    Interruption() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        // Writes four integers, which fill the whole vector from x on.
        glGetIntegerv(GL_VIEWPORT, &viewport_.x);
        std::ranges::transform(switches, wereOn_.begin(), glIsEnabled);
    }
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;
    ~Interruption() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
        for (std::size_t i = 0; i < switches.size(); ++i) gl::enable(switches[i], wereOn_[i]);
    }

private:
    static constexpr std::array<GLenum, 3> switches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST};

    GLint framebuffer_ = 0;
    glm::ivec4 viewport_;
    std::array<bool, switches.size()> wereOn_{};
};

View viewOf(const Portrait& portrait, glm::ivec2 size) {
    Bounds bounds;
    for (const Portrait::Part& part : portrait.parts) {
        for (const Vec3& vertex : part.mesh->vertices) bounds.include(Vec3(part.pose * Vec4(vertex, 1)));
    }
    // A model 2 wide and 1 high gets a reach of 1 / 0.94, about 1.06, so its longer side spans 94
    // percent of the view.
    const float reach = std::max(bounds.size().x, bounds.size().y) / 2 / share;
    const float back = 3 * glm::length(bounds.size());
    // Moves the model's centre to `back` ahead of the eye, the middle of the depth range. Since
    // `back` is three diagonals, no part reaches either end.
    const Mat4 worldToEye = poseMatrix(worldForward * back - bounds.centre(), {}, Vec3(1));
    const Daylight studio{.towardSun = {-0.45f, 0.6f, -0.66f}, .skyLight = {0.76f, 0.78f, 0.86f}};
    return {worldToEye, glm::orthoLH_NO(-reach, reach, -reach, reach, 0.0f, 2 * back), size, withoutHaze(studio)};
}

}  // namespace

// Its edges are smoothed by drawing it twice the size, which needs no shader variants of its own.
Bitmap paintPortrait(const Texture& picture, const Gatherer& gatherer, const SurfacePass& surfaces) {
    DrawItems solid;
    DrawItems translucent;
    for (const Portrait::Part& part : picture.portrait->parts) {
        const DrawItem item = gatherer.item(part.mesh, part.material, part.pose);
        (item.material->translucent ? translucent : solid).push_back(item);
    }

    // Declared before the target, so it is destroyed after it and its restored state is the last
    // word.
    const Interruption interruption;
    const glm::ivec2 size(2 * picture.width, 2 * picture.height);
    const View view = viewOf(*picture.portrait, size);
    const ShadowMap noShadows;
    const SampledTarget target(size, GL_RGBA8, SampledTarget::oneSample);
    target.begin(Color::clear());
    surfaces.draw(solid, view, noShadows);
    {
        const Blending blending;
        // Translucent parts come second, to blend over the solid ones.
        surfaces.draw(translucent, view, noShadows);
    }
    Bitmap large(size);
    // Reads from the target while it is still bound, before the old framebuffer returns.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, large.bytes.data());
    return large.halved();
}

}  // namespace tocalune
