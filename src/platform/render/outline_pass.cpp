/*
 * Draws a rim around each highlighted object that the first person doesn't hold. The object's
 * running mesh parts are gathered and drawn once unseen to mark their own pixels in the stencil,
 * then eight times in the outline's colour, shifted around a circle, wherever no mark stands yet.
 */
#include "platform/render/outline_pass.h"

#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "platform/render/render_target.h"

namespace tocalune {

namespace {

constexpr int directions = 8;
constexpr float designHeight = 720;

// The copies are drawn nearer the eye, so that the ground that an item lies on does not hide its rim.
const char* const vertexShader = R"(
    layout(location = 0) in vec3 position;
    uniform mat4 pose, worldToClip;
    uniform vec3 eye;
    uniform vec2 shift;
    void main() {
        gl_Position = worldToClip * vec4(mix(eye, (pose * vec4(position, 1.0)).xyz, 0.88), 1.0);
        gl_Position.xy += shift * gl_Position.w;
    }
)";

const char* const fragmentShader = R"(
    uniform vec4 color;
    out vec4 result;
    void main() { result = color; }
)";

}  // namespace

OutlinePass::OutlinePass() : program_(vertexShader, fragmentShader) {}

void OutlinePass::draw(const Gatherer& gatherer, const View& view) const {
    graphics().all<Outline>().forEach([&](const Outline& outline) {
        if (!outline.highlighted || FirstPerson::holds(outline.object())) return;
        DrawItems parts;
        for (const Ref<MeshRenderer>& part : outline.object().getAllInChildren<MeshRenderer>()) {
            if (part->running() && part->mesh) parts.push_back(gatherer.item(*part));
        }
        program_.use();
        program_.set("worldToClip", view.worldToClip);
        program_.set("eye", view.eye);
        program_.set("color", outline.color);
        // The width is meant for a view 720 high: a width of 3 becomes 6 pixels at 1440. Clip
        // space is 2 across, hence the doubling below.
        const float pixels = outline.width * static_cast<float>(view.size.y) / designHeight;
        drawRim(parts, 2 * pixels / Vec2(view.size));
    });
}

void OutlinePass::drawRim(const DrawItems& parts, Vec2 reach) const {
    const auto drawShifted = [&](Vec2 shift) {
        program_.set("shift", shift);
        for (const DrawItem& part : parts) part.draw(program_);
    };
    // The copies lie nearer the eye than the object, so their depth must not hide what is drawn
    // later.
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, stencil::outlined, stencil::outlined);
    // Rim pixels are marked too, so overlapping copies colour each pixel once, which matters for a
    // translucent colour.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Has to come before the shifted copies, or they would cover the object itself.
    drawShifted({});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (int i = 0; i < directions; ++i) {
        const float angle = 2 * pi * i / directions;
        drawShifted(reach * Vec2(std::cos(angle), std::sin(angle)));
    }

    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace tocalune
