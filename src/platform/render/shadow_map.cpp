/*
 * Draws the shadows of fixed parts into a texture, and supplies the shader code that reads it.
 * ShadowPainter slides the parts along the sunbeams to find the ground they can shade, chooses a
 * resolution, draws coverage and height, and blurs the result. The ShadowMap carries the texture
 * together with the matrix and height it was made with. These three belong together, since stored
 * heights are fractions of that height.
 */
#include "platform/render/shadow_map.h"

#include "platform/render/render_target.h"

namespace tocalune {

namespace {

constexpr int textureUnit = 1;
constexpr float texelBudget = 1600 * 1600;
constexpr float mostTexelsPerMetre = 28;
constexpr int longestSide = 4096;
constexpr float margin = 1;  // metres of clear ground around it all, which repeats beyond the edge

const char* const casterVertexShader = R"(
    layout(location = 0) in vec3 position;
    uniform mat4 pose, worldToMap;
    out vec2 height;
    void main() {
        vec4 world = pose * vec4(position, 1.0);
        vec3 spot = (worldToMap * world).xyz;
        height = vec2(spot.z, world.y);
        gl_Position = vec4(spot.xy * 2.0 - 1.0, 0.0, 1.0);
    }
)";

// The casters are combined with GL_MAX, under which zeros change nothing. So whatever lies lower
// than 0.12 metres leaves no mark.
const char* const casterFragmentShader = R"(
    in vec2 height;
    out vec4 blocked;
    const float floorHeight = 0.12;
    void main() { blocked = vec4(1.0, height.x, 0.0, 0.0) * step(floorHeight, height.y); }
)";

// Four look-ups between texels weigh the nine around a spot.
const char* const blurShader = R"(
    in vec2 spot;
    uniform sampler2D sharp;
    uniform vec2 reach;
    out vec4 blocked;
    void main() {
        vec2 uv = spot * 0.5 + 0.5;
        vec2 crosswise = vec2(reach.x, -reach.y);
        blocked = 0.25 * (texture(sharp, uv + reach) + texture(sharp, uv - reach) +
                          texture(sharp, uv + crosswise) + texture(sharp, uv - crosswise));
    }
)";

// The second call replaces the storage of the texture that makeTexture leaves bound. Its contents
// are undefined until the caller clears or covers it.
gl::Texture blankMap(glm::ivec2 size) {
    gl::Texture texture = gl::makeTexture({1, 1}, nullptr);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, size.x, size.y, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

/// Takes a point to where its sunbeam lands (x and y), and its height (z).
Mat4 alongSunbeams(Vec3 towardSun) {
    // GLM takes columns. With the sun toward (0.6, 0.8, 0), the point (3, 4, 5) becomes (0, 5, 4):
    // it moves 4 * 0.75 along x, and its height goes last. The sun must stand above the horizon,
    // as its y is the divisor.
    return {{1, 0, 0, 0}, {-towardSun.x / towardSun.y, -towardSun.z / towardSun.y, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
}

}  // namespace

const char* const ShadowMap::vertexCode = R"(
    uniform mat4 worldToMap;
    uniform float shadowClearance;
    vec3 shadowSpot(vec3 world) { return (worldToMap * vec4(world, 1.0)).xyz + vec3(0.0, 0.0, shadowClearance); }
)";

// After the blur, r is the share of the beam that is blocked and g is that share times the
// blocker's height. Their difference is thus the share times how far the blocker is above the
// spot. It is positive only below a blocker, and the clamp to r stops a half-blocked beam from
// going darker than half.
const char* const ShadowMap::fragmentCode = R"(
    uniform sampler2D shadowMap;
    uniform float shadowSharpness;
    float sunAt(vec3 spot) {
        vec2 blocked = texture(shadowMap, spot.xy).rg;
        return 1.0 - clamp((blocked.g - blocked.r * spot.z) * shadowSharpness, 0.0, blocked.r);
    }
)";

ShadowMap::ShadowMap() {
    // With nothing blocked, `sunAt` clamps to 0 and returns 1, whatever the matrix says.
    constexpr std::uint32_t unblocked = 0;
    texture_ = gl::makeTexture({1, 1}, &unblocked);
}

void ShadowMap::applyTo(const gl::Program& program) const {
    constexpr float clearance = 0.14f;            // metres that a blocker must be above what it shades
    constexpr float leastClearance = 2 / 255.0f;  // two of the steps that heights are stored in
    constexpr float onset = 0.2f;                 // metres further down, the shade is full
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Passes bind their own pictures without choosing a unit, so unit 0 must be the active one
    // again.
    glActiveTexture(GL_TEXTURE0);
    program.set("shadowMap", textureUnit);
    program.set("worldToMap", worldToMap_);
    // Keeps surfaces from shading themselves. Up to a height of 17.85 metres the 0.14 metres
    // decide. Above that they would be less than two storage steps, so the steps do.
    program.set("shadowClearance", std::max(clearance / height_, leastClearance));
    program.set("shadowSharpness", height_ / onset);
}

ShadowPainter::ShadowPainter() : caster_(casterVertexShader, casterFragmentShader), blur_(coverShader, blurShader) {}

// Changes the viewport, the bound framebuffer and culling, which RenderTarget::begin sets anew, so
// it belongs before begin and not between passes.
ShadowMap ShadowPainter::draw(const FixedParts& parts, Vec3 towardSun) const {
    const Mat4 beams = alongSunbeams(towardSun);
    Bounds area;
    for (const DrawItem& item : parts.items) {
        if (!item.isFloor()) area.include(item.bounds.transformed(beams));
    }
    ShadowMap map;
    // Without casters there is no area to divide by, and the new map already means full sun.
    if (area.empty()) return map;

    const Vec2 corner = Vec2(area.low) - margin;
    const Vec2 extent = Vec2(area.size()) + 2 * margin;
    // An area of 100 by 64 metres gets sqrt(2560000 / 6400) = 20 texels per metre, so 2000 by
    // 1280. One of 40 by 40 would get 40, and is held to 28. A long, thin area can still pass the
    // longest side, which the next line cuts.
    const float density = std::min(mostTexelsPerMetre, std::sqrt(texelBudget / (extent.x * extent.y)));
    const glm::ivec2 size = glm::min(glm::ivec2(extent * density), longestSide);
    // At least a metre, so that flat casters don't make the scale below divide by almost nothing.
    map.height_ = std::max(area.high.z, 1.0f);
    // Read from the right: the beams come first, then the area's corner moves to 0 and its far
    // side to 1.
    map.worldToMap_ = poseMatrix(Vec3(-corner / extent, 0), {}, 1.0f / Vec3(extent, map.height_)) * beams;
    map.texture_ = blurred(drawCasters(parts.items, map.worldToMap_, size), size);
    return map;
}

gl::Texture ShadowPainter::drawCasters(const DrawItems& casters, const Mat4& worldToMap, glm::ivec2 size) const {
    gl::Texture sharp = blankMap(size);
    const gl::Framebuffer target = drawOn(sharp, size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    const Blending blending;
    // Keeps the greatest coverage and height in each texel, so the casters need neither sorting
    // nor a depth buffer. GL_MAX ignores the blend factors.
    glBlendEquation(GL_MAX);
    gl::Pacer pacer(gl::Pace::InStep);
    caster_.use();
    caster_.set("worldToMap", worldToMap);
    for (const DrawItem& item : casters) {
        if (item.isFloor() || item.material->translucent) continue;
        caster_.set("pose", item.pose);
        item.mesh->draw();
        pacer.drew(item.mesh->triangles());
    }
    // Blending's destructor leaves the equation alone, so it is put back here.
    glBlendEquation(GL_FUNC_ADD);
    return sharp;
}

gl::Texture ShadowPainter::blurred(const gl::Texture& sharp, glm::ivec2 size) const {
    gl::Texture soft = blankMap(size);
    const gl::Framebuffer target = drawOn(soft, size);
    blur_.use();
    // At 0.65 of a texel off centre, the four look-ups together give the middle texel a weight of
    // about 0.12, its sides 0.11 each and its corners 0.11 each, which is nearly even.
    blur_.set("reach", 0.65f / Vec2(size));
    glBindTexture(GL_TEXTURE_2D, sharp);
    coverTarget();
    return soft;
}

}  // namespace tocalune
