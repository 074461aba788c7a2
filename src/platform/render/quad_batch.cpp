/*
 * Gathers textured quads on the CPU as plain triangles, next to a list of runs that tells how many
 * vertices in a row share a texture. Both ways of adding end in the same two lists. Flushing
 * uploads the vertices in one go, makes one draw call for each run and empties both lists for the
 * next batch.
 */
#include "platform/render/quad_batch.h"

namespace tocalune {

namespace {

const char* const vertexShader = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 uv;
    layout(location = 2) in vec4 color;
    uniform mat4 toClip;
    out vec2 spot;
    flat out vec4 tint;
    void main() {
        spot = uv;
        tint = color;
        gl_Position = toClip * vec4(position, 1.0);
    }
)";

const char* const fragmentShader = R"(
    in vec2 spot;
    flat in vec4 tint;
    uniform sampler2D picture;
    out vec4 result;
    const float sharper = -0.7;  // keeps letters legible at a slant
    void main() { result = texture(picture, spot, sharper) * tint; }
)";

}  // namespace

QuadBatch::QuadBatch() : program_(vertexShader, fragmentShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::describeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, corner.position)},
                                          {2, GL_FLOAT, offsetof(Vertex, corner.uv)},
                                          {4, GL_FLOAT, offsetof(Vertex, color)}});
}

void QuadBatch::add(GLuint texture, const std::array<Corner, 4>& corners, Color color) {
    // Only the latest run is compared, so textures A, A, B, A make three runs. Joining the last A
    // to the first would draw it before B and change what blends over what.
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0});
    // Two triangles share the diagonal from corner 0 to corner 2, so each quad adds six vertices.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back({corners[corner], color});
        ++runs_.back().vertices;
    }
}

// `right` and `up` are half extents: a `right` of length 2 gives a quad 4 wide.
void QuadBatch::add(GLuint texture, Vec3 centre, Vec3 right, Vec3 up, Color color) {
    add(texture,
        {{{centre - right - up, {0, 0}},
          {centre - right + up, {0, 1}},
          {centre + right + up, {1, 1}},
          {centre + right - up, {1, 0}}}},
        color);
}

void QuadBatch::flush(const Mat4& toClip) {
    if (runs_.empty()) return;
    program_.use();
    program_.set("toClip", toClip);
    glBindVertexArray(layout_);
    gl::fill(GL_ARRAY_BUFFER, buffer_, vertices_, GL_STREAM_DRAW);
    // A quad may be seen from behind or wound either way. Culling goes back on below, because
    // passes count on it.
    glDisable(GL_CULL_FACE);
    GLint first = 0;
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.vertices);
        first += run.vertices;
    }
    glEnable(GL_CULL_FACE);
    vertices_.clear();
    runs_.clear();
}

}  // namespace tocalune
