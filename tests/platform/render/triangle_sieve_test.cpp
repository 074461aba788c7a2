#include "platform/render/triangle_sieve.h"

#include <algorithm>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/graphics/occluder.h"
#include "platform/render/gl.h"
#include "support/offscreen_window.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

constexpr glm::ivec2 screen{320, 180};

/// A view from the origin toward -z, and the sieve's verdict on triangles given in pixels and depths.
class ThreadedTriangleSieve : public testing::Test {
protected:
    void SetUp() override {
        if (!gl::drawsInSoftware()) GTEST_SKIP() << "the sieve works only for a software renderer";
    }

    /// The world point that shows at a pixel, `depth` metres in front of the eye.
    Vec3 at(Vec2 pixel, float depth) const {
        const Vec2 ndc = pixel / Vec2(screen) * 2.0f - 1.0f;
        const Vec4 far = glm::inverse(view.worldToClip) * Vec4(ndc, 1, 1);
        return normalized(Vec3(far) / far.w) * depth;
    }

    /// The indices that the sieve keeps of one mesh, drawn at `pose` and then, in the world, moved by `reshape`.
    std::vector<std::uint32_t> kept(const Mesh& mesh, const Mat4& pose = Mat4(1), const Mat4& reshape = Mat4(1)) {
        const auto shared = std::make_shared<Mesh>(mesh);
        DrawItems items{{.mesh = &meshes.get(shared), .pose = pose}};
        items[0].bounds = items[0].mesh->bounds().transformed(pose);
        const std::array reshapes{reshape};
        sieve.start({{&items, reshapes}}, view);
        sieve.finish();
        EXPECT_TRUE(items[0].shown.has_value());
        if (!items[0].shown) return mesh.triangles;

        const IndexRange range = *items[0].shown;
        std::vector<std::uint32_t> indices(range.count);
        glBindBuffer(GL_COPY_READ_BUFFER, range.buffer);
        const auto bytes = static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t));
        const auto offset = static_cast<GLintptr>(range.first * sizeof(std::uint32_t));
        if (bytes > 0) {
            std::memcpy(indices.data(), glMapBufferRange(GL_COPY_READ_BUFFER, offset, bytes, GL_MAP_READ_BIT), bytes);
            glUnmapBuffer(GL_COPY_READ_BUFFER);
        }
        return indices;
    }

    OffscreenWindow window{screen};
    View view{glm::lookAt(Vec3(0), Vec3(0, 0, -1), worldUp),
              glm::perspective(glm::radians(60.0f), 16 / 9.0f, 0.1f, 100.0f), screen, Daylight{}};
    MeshCache meshes;
    TriangleSieve sieve;
};

/// Each triangle has corners of its own, so that the first index names it. The sieve takes only larger meshes, so
/// that triangles behind the eye are added to make up the numbers.
Mesh meshOf(std::vector<std::array<Vec3, 3>> triangles) {
    constexpr std::size_t enough = 32;
    triangles.resize(std::max(triangles.size(), enough), {Vec3(-1, -1, 3), Vec3(0, 1, 3), Vec3(1, -1, 3)});
    Mesh mesh;
    for (const auto& corners : triangles) {
        for (const Vec3& corner : corners) {
            mesh.triangles.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(corner);
            mesh.normals.push_back(worldUp);
            mesh.colors.push_back(Color::white());
        }
    }
    return mesh;
}

std::vector<int> triangleNumbers(const std::vector<std::uint32_t>& indices) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < indices.size(); i += 3) numbers.push_back(static_cast<int>(indices[i] / 3));
    return numbers;
}

TEST_F(ThreadedTriangleSieve, KeepsWhatCanShowAndDropsWhatCannot) {
    // Corners that run clockwise on the screen face the eye.
    const auto onScreen = [this](Vec2 a, Vec2 b, Vec2 c, float depth = 5) {
        return std::array{at(a, depth), at(b, depth), at(c, depth)};
    };
    const std::vector<std::array<Vec3, 3>> cases{
        onScreen({100, 50}, {150, 120}, {200, 50}),                // 0: facing the eye
        onScreen({100, 50}, {200, 50}, {150, 120}),                // 1: turned away
        onScreen({-90, 50}, {-40, 120}, {-10, 50}),                // 2: wholly left of the screen
        onScreen({-90, 50}, {-40, 120}, {10, 50}),                 // 3: partly on it
        onScreen({10.1f, 10.1f}, {10.1f, 10.4f}, {10.4f, 10.1f}),  // 4: between pixel centres
        onScreen({10.2f, 10.2f}, {10.2f, 10.9f}, {10.9f, 10.2f}),  // 5: around one
        {Vec3(-1, -1, 3), Vec3(0, 1, 3), Vec3(1, -1, 3)},          // 6: behind the eye
        {Vec3(-1, -1, 3), Vec3(0, 1, -3), Vec3(1, -1, -3)},        // 7: reaching behind it
        onScreen({100, 50}, {150, 120}, {200, 50}, 200),           // 8: beyond the far plane
    };
    EXPECT_EQ(triangleNumbers(kept(meshOf(cases))), (std::vector{0, 3, 5, 7}));

    // A mirror turns the corners round on the screen, and the renderer's idea of the front with them.
    const Mesh pair = meshOf({cases[0], cases[1]});
    EXPECT_EQ(triangleNumbers(kept(pair, glm::scale(Mat4(1), Vec3(-1, 1, 1)))), std::vector{0});
}

TEST_F(ThreadedTriangleSieve, DropsWhatAnOccluderWhollyHides) {
    const TestRun run;
    // A wall 4 m square, 10 m ahead, hides some 31 pixels to each side of the screen's middle.
    createObject("Wall", {0, 0, -10}).add<Occluder>().size = {4, 4};
    graphics().all<Occluder>().forEach([this](const Occluder& occluder) { view.block(occluder); });

    const auto onScreen = [this](Vec2 a, Vec2 b, Vec2 c, float depth) {
        return std::array{at(a, depth), at(b, depth), at(c, depth)};
    };
    std::vector<std::array<Vec3, 3>> cases{
        onScreen({150, 85}, {160, 100}, {170, 85}, 20),  // 0: behind it
        onScreen({150, 85}, {160, 100}, {170, 85}, 5),   // 1: in front of it
        onScreen({150, 85}, {160, 100}, {200, 85}, 20),  // 2: reaching out beside it
        onScreen({135, 65}, {135, 115}, {185, 65}, 30),  // 3: its corners just within the wall's
        onScreen({250, 85}, {260, 100}, {270, 85}, 20),  // 4: off to the side
    };
    // The mesh is placed and turned, so that the wall is seen from its own frame.
    const Mat4 pose = glm::rotate(glm::translate(Mat4(1), Vec3(3, -1, -4)), 0.7f, worldUp);
    for (auto& corners : cases) {
        for (Vec3& corner : corners) corner = glm::inverse(pose) * Vec4(corner, 1);
    }
    EXPECT_EQ(triangleNumbers(kept(meshOf(cases), pose)), (std::vector{1, 2, 4}));
}

// Whatever it drops, the renderer draws no pixel of, at any size, place or turn, nor when a shadow's pass lays it
// flat, here on a wall ahead along a slanting beam.
TEST_F(ThreadedTriangleSieve, DropsNothingThatTheRendererWouldDraw) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> pixel(-40, 360), depth(0.05f, 120), shift(-2, 2), spread(0, 1);
    std::vector<std::array<Vec3, 3>> triangles;
    for (int i = 0; i < 3000; ++i) {
        // Mostly small ones, down to slivers and specks, and some large.
        const float size = std::pow(10.0f, spread(random) * 4 - 2.5f);
        const Vec2 first(pixel(random), pixel(random) / 2);
        const float away = depth(random);
        triangles.push_back({at(first, away), at(first + Vec2(shift(random), shift(random)) * size, away),
                             at(first + Vec2(shift(random), shift(random)) * size, away + shift(random))});
    }
    const Mesh mesh = meshOf(triangles);

    const Vec4 wall(0, 0, 1, 12);
    const Vec4 beam = Vec4(normalized(Vec3(0.3f, -0.2f, 1)), 0);
    const Mat4 flattening = Mat4(1) - glm::outerProduct(beam, wall) / glm::dot(beam, wall);
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(1, -1, 1));
    for (const auto& [pose, reshape] :
         {std::pair{Mat4(1), Mat4(1)}, {mirror, Mat4(1)}, {Mat4(1), flattening}, {mirror, flattening}}) {
        const std::vector<int> shown = triangleNumbers(kept(mesh, pose, reshape));
        Mesh dropped;
        for (std::size_t number = 0, next = 0; number < triangles.size(); ++number) {
            if (next < shown.size() && shown[next] == static_cast<int>(number)) {
                ++next;
            } else {
                const auto corners = mesh.triangles.begin() + static_cast<std::ptrdiff_t>(number * 3);
                dropped.triangles.insert(dropped.triangles.end(), corners, corners + 3);
            }
        }
        ASSERT_GT(dropped.triangles.size(), mesh.triangles.size() / 4);
        ASSERT_GT(shown.size(), triangles.size() / 16);

        gl::Framebuffer framebuffer;
        gl::Renderbuffer color;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, screen.x, screen.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glViewport(0, 0, screen.x, screen.y);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_CULL_FACE);
        glFrontFace(glm::determinant(glm::mat3(pose)) < 0 ? GL_CCW : GL_CW);

        const gl::Program program(
            "layout(location = 0) in vec3 position; uniform mat4 toClip;"
            "void main() { gl_Position = toClip * vec4(position, 1.0); }",
            "out vec4 result; void main() { result = vec4(1.0); }");
        program.use();
        program.set("toClip", view.worldToClip * reshape * pose);
        gl::VertexArray layout;
        gl::Buffer corners;
        gl::Buffer indices;
        glBindVertexArray(layout);
        gl::fill(GL_ARRAY_BUFFER, corners, mesh.vertices, GL_STATIC_DRAW);
        gl::fill(GL_ELEMENT_ARRAY_BUFFER, indices, dropped.triangles, GL_STATIC_DRAW);
        gl::describeVertices(sizeof(Vec3), {{3, GL_FLOAT, 0}});
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(dropped.triangles.size()), GL_UNSIGNED_INT, nullptr);

        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(screen.x) * screen.y * 4);
        glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        EXPECT_EQ(std::ranges::count(pixels, 0), std::ssize(pixels));
        glBindVertexArray(0);
        glFrontFace(GL_CW);
    }
}

}  // namespace
}  // namespace tocalune
