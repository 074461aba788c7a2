/*
 * Draws small scenes into an offscreen window and reads back single pixels to see what the
 * renderer put there. A test places coloured boxes, asks for the colour at a point in the world,
 * and may then look at the figures the renderer keeps about the last frame. Asking for a colour
 * draws a new frame each time, so changes made in between show up in the next answer. Pictures
 * such as the map and portraits hang in front of the camera and are read in the same way.
 */
#include "platform/render/renderer.h"

#include "content/models/kit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/occluder.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/portrait.h"
#include "platform/render/gl.h"
#include "support/offscreen_window.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

constexpr glm::ivec2 screen{320, 180};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

/// A camera 3 m above the origin that looks north, and a little down.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        graphics().screenSize = screen;
        camera = createObject("Camera", {0, 3, 0}).setLocalEuler({20, 0, 0}).add<Camera>();
    }

    static MeshRenderer& addBox(Vec3 position, Vec3 size, Color color, Shadow shadow = Shadow::None) {
        return createObject("Box", position).add<MeshRenderer>(kit::box(size, color).build(), nullptr, shadow);
    }
    /// Shows its colour exactly.
    static MeshRenderer& addMark(Vec3 position, float size, Color color) {
        // Light would change the colour, and the tests compare it for equality.
        MeshRenderer& mark = addBox(position, Vec3(size), color);
        mark.ensureMaterial().unlit = true;
        return mark;
    }
    /// A square 2 m wide, which faces the camera squarely.
    void addPicture(TexturePtr picture) const {
        // As a child of the camera the picture moves and turns with it, so it keeps its place on
        // the screen.
        camera->object()
            .addChild("Picture", {0, 0, 2})
            .add<MeshRenderer>(kit::quad({2, 2}).build(),
                               makeMaterial({.unlit = true, .translucent = true}, std::move(picture)));
    }
    // The spot is measured in metres from the middle of the picture, so its edges lie at -1 and 1.
    Color seenOnPicture(Vec2 spot) { return seenAt(camera->object().toWorld({spot, 2})); }

    Color seenAt(Vec3 point) {
        renderer.draw(screen.x, screen.y);
        // The camera gives the point in pixels, and the conversion drops the fraction.
        const glm::ivec2 pixel(camera->worldToScreenPoint(point));
        std::array<std::uint8_t, 4> read{};
        glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        return Color::hex(read[0] << 16 | read[1] << 8 | read[2]);
    }

    // The window comes first because the renderer needs its GL context. Members are destroyed in
    // reverse, so the context is also still there when the renderer goes.
    OffscreenWindow window{screen};
    Renderer renderer;
    TestRun run;
    Ref<Camera> camera;
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraPutsThemAndLeavesOutTheRest) {
    addMark({2, 0, 6}, 1, red);
    // A negative scale reverses the winding of the triangles, and the box must be drawn all the
    // same.
    addMark({-2, 2, 6}, 1, green).object().setLocalScale({-1, 1, 1});
    addMark({0, 0, -6}, 1, blue);
    // It lies 20 m ahead, twice as far as its own limit allows. With the box behind the camera
    // also left out, two draws remain of four.
    addMark({0, 0, 20}, 1, blue).drawDistance = 10;

    EXPECT_GT(camera->worldToScreenPoint({2, 0, 6}).x, screen.x / 2);
    EXPECT_EQ(seenAt({2, 0, 6}), red);
    EXPECT_EQ(seenAt({-2, 2, 6}), green);
    EXPECT_EQ(renderer.load().draws, 2);
}

TEST_F(RendererTest, ALargeMeshIsHandedOverWithOnlyItsTrianglesThatShow) {
    MeshRenderer& ball =
        createObject("Ball", {0, 1, 6}).add<MeshRenderer>(kit::sphere(1, red, 16).build(), nullptr, Shadow::None);
    ball.ensureMaterial().unlit = true;
    EXPECT_EQ(seenAt({0, 1, 6}), red);
    const int whole = static_cast<int>(ball.mesh->triangles.size() / 3);
    EXPECT_EQ(renderer.load().draws, 1);
    // Triangles facing away are sorted out beforehand only where drawing is done in software, so
    // the smaller count is expected only there.
    if (gl::drawsInSoftware()) {
        EXPECT_LT(renderer.load().triangles, whole * 2 / 3);
    }
}

TEST_F(RendererTest, AnOccluderHidesOnlyWhatLiesWhollyBehindIt) {
    // The wall reaches from -2 to 2 in x at 6 m, so at 12 m it covers about -4 to 4. The blue box
    // fits inside that, while the green one at x = 4 juts out and must be drawn whole.
    createObject("Wall", {0, 2, 6}).add<Occluder>().size = {4, 4};
    addMark({0, 1, 4}, 0.5f, red);
    addMark({4, 1, 12}, 1, green);
    addMark({-2, 2, 12}, 1, blue);

    EXPECT_EQ(seenAt({0, 1, 4}), red);
    EXPECT_EQ(seenAt({4, 1, 12}), green);
    EXPECT_EQ(renderer.load().draws, 2);
}

TEST_F(RendererTest, FollowsAMeshThatIsRebuilt) {
    const MeshRenderer& mark = addMark({0, 0, 6}, 1, red);
    EXPECT_EQ(seenAt({0, 0, 6}), red);

    *mark.mesh = kit::box(Vec3(1), green).at(3, 0, 0).mesh();
    // The mesh was replaced in place, so its address is the same as before. The raised revision is
    // what shows that the contents are new.
    ++mark.mesh->revision;
    EXPECT_EQ(seenAt({3, 0, 6}), green);
}

TEST_F(RendererTest, FixedAndMovingThingsShadeTheGroundUntilTheyGo) {
    addBox({0, -0.5f, 6}, {20, 1, 20}, Color::hex(0x808080), Shadow::Fixed);
    const Vec3 spot(1, 0, 7);
    const float sunlit = seenAt(spot).r;

    for (const Shadow shadow : {Shadow::Fixed, Shadow::Moving}) {
        // The box floats 3 m from the spot in the direction of the sun, so its shadow falls right
        // on it.
        Object& caster = addBox(spot + Daylight{}.towardSun * 3.0f, Vec3(1), red, shadow).object();
        EXPECT_LT(seenAt(spot).r, sunlit * 0.8f);
        caster.setActive(false);
        // The brightness must return to exactly what it was. A shadow kept from an earlier frame
        // would leave the spot dark.
        EXPECT_EQ(seenAt(spot).r, sunlit);
    }
}

TEST_F(RendererTest, WhatTheArmsHoldShowsThroughAWall) {
    // The line from the camera at height 3 to the item at height 1 passes the wall's centre at
    // height 2, so the wall hides the item.
    addMark({0, 2, 3}, 2, red);
    Object& item = addMark({0, 1, 6}, 1, green).object();
    EXPECT_EQ(seenAt(item.position()), red);

    item.setParent(createObject("Arms").add<FirstPerson>().object());
    EXPECT_EQ(seenAt(item.position()), green);
}

TEST_F(RendererTest, AHighlightRimsAnItemWithoutCoveringIt) {
    Outline& outline = addMark({0, 1, 6}, 1, red).object().add<Outline>();
    outline.color = green;
    outline.width = 40;
    outline.highlighted = true;
    EXPECT_EQ(seenAt({0, 1, 6}), red);
    // The box ends at x = 0.5, so this point lies 0.25 m outside it, where only the rim can colour
    // it.
    EXPECT_EQ(seenAt({0.75f, 1, 6}), green);

    Outline::switchAllOff();
    EXPECT_NE(seenAt({0.75f, 1, 6}), green);
}

TEST_F(RendererTest, TheMapTurnsWithTheViewAndAloneShowsItsLine) {
    // The camera looks east, so on a map that turns with it east is up and north is to the left.
    camera->object().setLocalEuler({20, 90, 0});
    addMark({11, 0, 0}, 4, red).shadow = Shadow::Fixed;
    auto& line = createObject("Line").add<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 0, 20}};
    line.startWidth = line.endWidth = 3;
    line.color = blue;
    line.style = LineRenderer::Style::OnMap;
    // A green wall behind the picture shows through wherever the map is transparent.
    addMark(camera->object().toWorld({0, 0, 50}), 80, green);
    addPicture(createObject("Map").add<MapView>().picture());

    EXPECT_EQ(seenOnPicture({0, 0.5f}), red) << "east is ahead";
    EXPECT_EQ(seenOnPicture({-0.5f, 0}), blue) << "north is on the left";
    EXPECT_EQ(seenOnPicture({0.9f, 0.9f}), green) << "the corners are clear";

    camera->object().setLocalEuler({20, 270, 0});
    seenOnPicture({0, 0});  // a frame that may leave the map as it was
    EXPECT_EQ(seenOnPicture({0, -0.5f}), red) << "east is behind, a frame later at most";
}

TEST_F(RendererTest, ANewSceneLetsGoOfTheLastOnesMeshesAtOnce) {
    constexpr int boxes = 40;
    // Each box builds a mesh of its own, so 40 boxes need at least 40 copies.
    for (int i = 0; i < boxes; ++i) addBox({static_cast<float>(i) * 0.5f - 10, 0, 8}, Vec3(0.3f), red);
    renderer.draw(screen.x, screen.y);
    const int before = renderer.load().meshCopies;
    EXPECT_GE(before, boxes);

    run.load("MainMenu");
    // The old camera went with its scene, and the next frame needs one.
    createObject("Camera", {0, 3, 0}).add<Camera>();
    renderer.draw(screen.x, screen.y);
    // One frame of the new scene must be enough to drop the old copies.
    EXPECT_LE(renderer.load().meshCopies, before - boxes);
}

TEST_F(RendererTest, APortraitFillsItsPictureWhateverTheModelsSize) {
    addMark(camera->object().toWorld({0, 0, 50}), 40, green);
    // The ball is 2 mm in radius and sits 5 m off the origin on each axis, so the portrait has to
    // find both its place and its size.
    addPicture(portraitOf(kit::sphere(0.002f, red).at(5, 5, 5).build()));

    EXPECT_LT(seenOnPicture({0.7f, 0}).g, 0.1f);
    EXPECT_GT(seenOnPicture({0.7f, 0}).r, 0.5f);
    // The corner is about 1.27 from the middle, outside a ball that fills the picture, so the
    // green behind shows through.
    EXPECT_EQ(seenOnPicture({0.9f, 0.9f}), green);
}

}  // namespace
}  // namespace tocalune
