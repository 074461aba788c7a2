/*
 * Paints the sky as a dome whose vertices the shader works out from gl_VertexID, fading from the
 * horizon's colour to the zenith's. The vertices are directions with a w of 0, so the camera's
 * turning moves them but its position doesn't. Depth isn't written, so whatever is drawn later
 * covers the sky.
 */
#include "platform/render/sky_pass.h"

#include <fmt/core.h>

namespace tocalune {

namespace {

constexpr int sides = 16;
constexpr int bands = 10;

// A dome that is never reached, as one strip that winds its way up from the horizon.
const char* const vertexShader = R"(
    uniform mat4 worldToClip;
    uniform vec3 zenith, horizon;
    out vec3 color;
    void main() {
        int corner = gl_VertexID / 2;
        int band = corner / (SIDES + 1) + gl_VertexID % 2;
        float around = radians(360.0) * float(corner % (SIDES + 1) % SIDES) / float(SIDES);
        float rise = pow(float(band) / float(BANDS), 1.5);
        color = mix(zenith, horizon, pow(max(1.0 - rise, 0.0), 3.0));
        vec2 level = vec2(sin(around), cos(around)) * sqrt(max(1.0 - rise * rise, 0.0));
        gl_Position = (worldToClip * vec4(level.x, rise, level.y, 0.0));
        gl_Position.z = gl_Position.w;  // on the far plane, behind all else
    }
)";

const char* const fragmentShader = R"(
    in vec3 color;
    out vec4 result;
    void main() { result = vec4(color, 1.0); }
)";

}  // namespace

SkyPass::SkyPass()
    : program_(fmt::format("#define SIDES {}\n#define BANDS {}\n{}", sides, bands, vertexShader), fragmentShader) {}

void SkyPass::draw(const View& view) const {
    program_.use();
    program_.set("worldToClip", view.worldToClip);
    program_.set("zenith", rgb(view.daylight.zenith));
    program_.set("horizon", rgb(view.daylight.horizon));
    // The dome lies exactly on the far plane, and passes the cleared depth only because begin()
    // sets GL_LEQUAL.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    // Each band has 17 pairs of vertices, the last of which closes the ring, which makes 340 in
    // all. Vertex 33 ends the first band at the very point where vertex 34 begins the second, so
    // the strip climbs without a gap.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (sides + 1) * bands);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace tocalune
