/*
 * Provides canvases that follow one sequence: begin binds and clears, passes draw, and copyTo
 * brings the picture to another framebuffer, either by a blit that merges samples or by a shader
 * that blurs along edges. The base constructor sets up depth and leaves its framebuffer bound, and
 * the derived constructors rely on that to attach colour. The free functions and Blending serve
 * passes that fill a whole target or lay colours over it.
 */
#include "platform/render/render_target.h"

namespace tocalune {

namespace {

// The differences across the two diagonals combine into a vector that runs along the edge. With
// white above black, a and b are both 1, so edge is (2, 0), and 2 / 0.14 is clamped to a reach of
// 1.4 pixels sideways. The 0.14 also keeps an even area from dividing by zero. The five alphas
// less 4 scale the reach, so a single one of 0 among them switches the blur off.
const char* const edgeFilterShader = R"(
    in vec2 spot;
    uniform sampler2D picture;
    uniform vec2 size;
    out vec4 result;
    vec4 neighbour(int x, int y) {
        return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(size) - 1), 0);
    }
    void main() {
        vec2 uv = spot * 0.5 + 0.5;
        vec4 upRight = neighbour(1, 1), downLeft = neighbour(-1, -1);
        vec4 upLeft = neighbour(-1, 1), downRight = neighbour(1, -1);
        const vec3 brightness = vec3(0.45, 0.35, 0.2);
        float a = dot(upRight.rgb - downLeft.rgb, brightness);
        float b = dot(upLeft.rgb - downRight.rgb, brightness);
        vec2 edge = vec2(a + b, b - a);

        // The nearer an edge is to level or upright, the longer its steps, and the further the blur reaches.
        vec2 reach = clamp(edge / (2.0 * min(abs(edge.x), abs(edge.y)) + 0.14), -1.4, 1.4) / size;
        reach *= clamp(neighbour(0, 0).a + upRight.a + downLeft.a + upLeft.a + downRight.a - 4.0, 0.0, 1.0);
        // The picture has no smaller levels, and naming the level spares the renderer working it out per pixel.
        result = vec4(0.5 * (textureLod(picture, uv + reach, 0.0).rgb + textureLod(picture, uv - reach, 0.0).rgb),
                      1.0);
    }
)";

// Works on whichever framebuffer is bound. Depth and colour must be given the same number of
// samples, or the framebuffer is incomplete.
void attach(const gl::Renderbuffer& buffer, GLenum format, glm::ivec2 size, int samples, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// The corners land at (-1, -1), (-1, 3) and (3, -1). The long side then passes through (1, 1), so
// the whole target lies inside and the rest is clipped away.
const char* const coverShader = R"(
    out vec2 spot;
    void main() {
        spot = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
        gl_Position = vec4(spot, 1.0, 1.0);
    }
)";

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    attach(depth_, GL_DEPTH24_STENCIL8, size, samples, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::begin(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    // glClear obeys the scissor box and the depth mask, so both are set before it. Otherwise parts
    // of the last picture or its depths could remain.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::copyTo(GLuint framebuffer) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    copy();
    // Binds it for reading as well, so that a later glReadPixels takes its pixels from the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

SampledTarget::SampledTarget(glm::ivec2 size, GLenum format, int samples) : RenderTarget(size, samples) {
    attach(color_, format, size, samples, GL_COLOR_ATTACHMENT0);
}

void SampledTarget::copy() const {
    // A blit from a multisampled buffer averages the samples, and needs both rectangles to be the
    // same size.
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

EdgeFilter::EdgeFilter() : program_(coverShader, edgeFilterShader) {}

void EdgeFilter::draw(GLuint picture, glm::ivec2 size) const {
    program_.use();
    program_.set("size", Vec2(size));
    glBindTexture(GL_TEXTURE_2D, picture);
    coverTarget();
}

// The filter is kept by reference and must outlive the target. The depth buffer gets no extra
// samples, to match the plain texture.
FilteredTarget::FilteredTarget(glm::ivec2 size, const EdgeFilter& filter)
    : RenderTarget(size, 0), color_(gl::makeTexture(size, nullptr)), filter_(filter) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
}

void FilteredTarget::copy() const {
    filter_.draw(color_, size());
}

// GL falls back to framebuffer 0 when the bound one is deleted, so callers hold on to the result
// while they draw.
gl::Framebuffer drawOn(GLuint texture, glm::ivec2 size) {
    gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, size.x, size.y);
    return framebuffer;
}

void coverTarget() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Blending::Blending() {
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha, so it is added whole: (0.5, 0, 0, 0.5) over
    // white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

// Sets fixed values instead of what was in force before, so an inner scope would end the blending
// of an outer one.
Blending::~Blending() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace tocalune
