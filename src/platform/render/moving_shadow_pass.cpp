/*
 * Flattens each moving caster onto a plane fitted to the ground beneath it and darkens the picture
 * there by the sun's share of the light. Preparing finds the planes and the matching flattening
 * matrices; drawing then reads the planes by index, so it needs the same casters in the same
 * order. The vertex shader repeats the flattening per vertex, and a stencil bit keeps overlapping
 * shadows from darkening a pixel twice.
 */
#include "platform/render/moving_shadow_pass.h"

#include "platform/render/render_target.h"

namespace tocalune {

namespace {

constexpr float lift = 0.045f;      // metres above the ground, which clears paths and floors
constexpr float leastSlope = 0.2f;  // of the sunbeams to the ground, that a shadow is stretched for

// A vertex 2 above the plane, with a slope of 0.5, moves 4 along the sunbeam. Below the least
// slope it stops short of the plane, which bounds the length of the shadow. Strength is full up to
// three quarters of the range and fades to nothing at its end.
const char* const vertexShader = R"(
    layout(location = 0) in vec3 position;
    uniform mat4 pose, worldToClip;
    uniform vec3 eye, towardSun;
    uniform vec4 ground;  // a plane
    uniform float range, leastSlope;
    out vec3 shadow;
    out float strength;
    void main() {
        vec3 world = (pose * vec4(position, 1.0)).xyz;
        float height = dot(ground, vec4(world, 1.0));
        world -= towardSun * (height / max(dot(ground.xyz, towardSun), leastSlope));
        shadow = shadowSpot(world);
        strength = clamp(4.0 - 4.0 * distance(world, eye) / range, 0.0, 1.0);
        gl_Position = worldToClip * vec4(world, 1.0);
    }
)";

// Yields the part of the light to take away; where sunAt gives 0, only 0.3 of it is taken. The
// zero alpha leaves the target's alpha unchanged under the blending used here.
const char* const fragmentShader = R"(
    in vec3 shadow;
    in float strength;
    uniform vec3 sunShare;
    out vec4 taken;
    void main() { taken = vec4(sunShare * (strength * mix(0.3, 1.0, sunAt(shadow))), 0.0); }
)";

/// The plane that touches the ground under a point.
Vec4 groundPlane(Vec3 under, const std::function<float(Vec3)>& groundHeight) {
    if (!groundHeight) return {worldUp, -lift};
    constexpr float step = 0.3f;
    const float height = groundHeight(under);
    // Level ground gives (0, 0.3, 0), straight up; a rise of 0.3 over the step to the right gives
    // (-0.3, 0.3, 0), leaning back by 45 degrees.
    const Vec3 normal(height - groundHeight(under + worldRight * step), step,
                      height - groundHeight(under + worldForward * step));
    const Vec3 unit = normalized(normal);
    return {unit, -glm::dot(unit, Vec3(under.x, height + lift, under.z))};
}

}  // namespace

MovingShadowPass::MovingShadowPass()
    : program_(ShadowMap::vertexCode + std::string(vertexShader),
               ShadowMap::fragmentCode + std::string(fragmentShader)) {}

void MovingShadowPass::prepare(const DrawItems& casters, const View& view,
                               const std::function<float(Vec3)>& groundHeight) {
    grounds_.clear();
    flattenings_.clear();
    const Vec4 towardSun(view.daylight.towardSun, 0);
    for (const DrawItem& caster : casters) {
        const Vec4 ground = grounds_.emplace_back(groundPlane(caster.bounds.centre(), groundHeight));
        // As the vertex shader does it: along the sunbeam by the height above the plane.
        flattenings_.push_back(Mat4(1) - glm::outerProduct(towardSun, ground) /
                                             std::max(glm::dot(Vec3(ground), Vec3(towardSun)), leastSlope));
    }
}

void MovingShadowPass::draw(const DrawItems& casters, const View& view, const ShadowMap& shadows) const {
    if (casters.empty()) return;
    const Vec3 sunOnGround = rgb(view.daylight.sunlight) * view.daylight.towardSun.y;
    program_.use();
    shadows.applyTo(program_);
    program_.set("worldToClip", view.worldToClip);
    program_.set("eye", view.eye);
    program_.set("towardSun", view.daylight.towardSun);
    program_.set("range", Gatherer::movingShadowRange);
    program_.set("leastSlope", leastSlope);
    // Sunlight of 1 at a height of 0.5 puts 0.5 on level ground; with 0.5 from the sky the share
    // is 0.5, and a full shadow halves the colour.
    program_.set("sunShare", sunOnGround / (sunOnGround + rgb(view.daylight.skyLight)));

    const Blending blending;
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_STENCIL_TEST);
    // The first fragment to pass sets the bit, and later ones at that pixel fail the test.
    glStencilFunc(GL_NOTEQUAL, stencil::shadowed, stencil::shadowed);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& caster = casters[i];
        const Vec4& ground = grounds_[i];
        const Vec3 top = caster.bounds.centre() + worldUp * (caster.bounds.size().y / 2);
        // A caster whose top is not above its plane has no shadow to lay on it.
        if (glm::dot(ground, Vec4(top, 1)) <= 0) continue;
        program_.set("ground", ground);
        caster.draw(program_);
    }
    glDisable(GL_STENCIL_TEST);
}

}  // namespace tocalune
