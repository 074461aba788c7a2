/*
 * Checks the strip of quads that skid marks form and which wheels leave them. Some tests add marks
 * by hand, passing each returned index to the next call to link them, and others let a wheel slide
 * over the ground. The mesh is rebuilt in the frame after marks were added, so it is read after a
 * frame.
 */
#include "game/vehicles/skid_marks.h"

#include "content/scenery/skid_mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

struct SkidMarks : testing::Test {
    SkidMarks() {
        run.build([](Scene& scene) {
            addSkidMesh(scene, 0.2f);
            scene.add("Ground", -worldUp).add<BoxCollider>(Vec3(100, 2, 100));
        });
        marks = findFirst<KEJSkidmarks>();
    }

    /// A wheel with no sideways grip, sliding at that speed.
    static void addSlidingWheel(float speed) {
        Object& vehicle = createObject("Vehicle", {0, 0.405f, 0});
        vehicle.add<RigidBody>().setMass(100).freeze(Freeze::Rotation).setVelocity({speed, 0, 0});
        // The vehicle moves along x while the wheel faces z, so its whole speed is sideways, and
        // without grip it keeps sliding.
        vehicle.addChild("Wheel").add<WheelCollider>().sidewaysStiffness = 0;
    }
    const Mesh& mesh() const { return *marks->object().get<MeshRenderer>()->mesh; }
    std::size_t quadsAfterAFrame() {
        run.frame();
        // A quad is two triangles, or six indices.
        return mesh().triangles.size() / 6;
    }

    TestRun run;
    Ref<KEJSkidmarks> marks;
};

TEST_F(SkidMarks, LinkedMarksMakeAStripThatFacesUp) {
    // An index of -1 starts a new strip, and a single mark has nothing to be joined to.
    int last = marks->AddSkidMark({0, 0, 0}, worldUp, 0.25f, -1);
    EXPECT_EQ(quadsAfterAFrame(), 0U);
    last = marks->AddSkidMark({0, 0, 1}, worldUp, 0.5f, last);
    // A negative intensity adds no mark and breaks the strip. The next mark still gets index 2,
    // and its intensity of 3 is capped at 1.
    EXPECT_EQ(marks->AddSkidMark({0, 0, 2}, worldUp, -0.1f, last), -1);
    EXPECT_EQ(marks->AddSkidMark({0, 0, 2}, worldUp, 3, last), 2);
    ASSERT_EQ(quadsAfterAFrame(), 2U);

    const std::vector<Vec3>& v = mesh().vertices;
    EXPECT_EQ(v[0], v[2]);
    // Vertices 4 to 7 are the second quad, from z 1 to z 2, with its edges half of the 0.2 width
    // to each side.
    EXPECT_TRUE(near(v[4], {-0.1f, marks->groundOffset, 1}));
    EXPECT_TRUE(near(v[7], {0.1f, marks->groundOffset, 2}));
    EXPECT_EQ(mesh().colors[4].a, 0.5f);
    EXPECT_EQ(mesh().colors[7].a, 1);
    const std::vector<std::uint32_t>& corner = mesh().triangles;
    // The second quad's first triangle must wind so that its normal points up, or it would face
    // the ground.
    EXPECT_GT(glm::cross(v[corner[7]] - v[corner[6]], v[corner[8]] - v[corner[6]]).y, 0);

    const int revision = mesh().revision;
    run.frame(5);
    // Frames without a new mark leave the mesh alone.
    EXPECT_EQ(mesh().revision, revision);
}

TEST_F(SkidMarks, TheOldestQuadsGoWhenTheRingIsFull) {
    int last = -1;
    // These 1025 marks overrun the 1024 places, so the last one replaces the first. Of their 1024
    // links the two oldest are no longer drawn.
    for (int mark = 0; mark <= 1024; ++mark) last = marks->AddSkidMark(Vec3(0, 0, mark), worldUp, 1, last);
    EXPECT_EQ(quadsAfterAFrame(), 1022U);
    EXPECT_EQ(marks->skidmarks[0].pos.z, 1024);
}

TEST_F(SkidMarks, OnlyWheelsOfTheFirstFrameThatSlideFastEnoughMark) {
    addSlidingWheel(0.3f);
    run.frame();
    // Fast enough, but added after the first frame, so it leaves nothing. The first vehicle is in
    // time but too slow at 0.3.
    addSlidingWheel(3);
    run.wait(1);
    EXPECT_EQ(marks->numMarks, 0);

    findByName("Vehicle")->get<RigidBody>()->setVelocity({1, 0, 0});
    run.wait(0.2f);
    ASSERT_GT(marks->numMarks, 3);
    // Sliding at 1 gives half intensity, and each mark is linked to the one before.
    EXPECT_NEAR(marks->skidmarks[2].intensity, 0.5f, 0.01f);
    EXPECT_EQ(marks->skidmarks[2].lastIndex, 1);
}

TEST_F(SkidMarks, AFeederWithNoMeshSaysSoAndStaysIdle) {
    // Hidden before the first frame, so the feeder finds no mesh; it logs this once and not in
    // each frame.
    marks->object().setActive(false);
    addSlidingWheel(3);
    findByName("Wheel")->add<WheelSkidmarks>();
    run.wait(0.2f);
    EXPECT_EQ(run.log.count("No skidmarks object found"), 1);
}

}  // namespace
}  // namespace tocalune
