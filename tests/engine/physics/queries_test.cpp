/*
 * Checks ray casts, sphere casts and overlaps against placed colliders. No test here runs a frame,
 * so a query has to see shapes as they stand at the moment of the call, including moves, scaling
 * and disabled collisions. Most casts start at the origin and look forward along z.
 */
#include "engine/physics/queries.h"

#include "engine/graphics/mesh.h"
#include "physics_fixture.h"

namespace tocalune {
namespace {

using Queries = PhysicsFixture;

const Ray ahead{{}, worldForward};

TEST_F(Queries, RaysAndSpheresMeetEveryShapeAtItsScaledSurface) {
    const auto sheet =
        std::make_shared<Mesh>(Mesh{.vertices = {{-1, -1, -1}, {0, 1, -1}, {1, -1, -1}}, .triangles = {0, 1, 2}});
    // Scaled by 1, 2, 3, each shape has its near surface 3 in front of its centre: the sphere
    // takes the largest scale, while the lengthwise capsule reaches 2 / 2 * 3. With the centre at
    // 10, the surface is at 7.
    const std::function<void(Object&)> shapes[] = {
        [](Object& object) { object.add<BoxCollider>(Vec3(2)); },
        [](Object& object) { object.add<SphereCollider>(1.0f); },
        [](Object& object) { object.add<CapsuleCollider>(1.0f, 9.0f); },
        [](Object& object) { object.add<CapsuleCollider>(0.2f, 2.0f, Vec3(), Axis::Z); },
        [&](Object& object) { object.add<MeshCollider>(sheet); }};
    for (const auto& addShape : shapes) {
        Object& target = createObject("Target", {0, 0, 10}).setLocalScale({1, 2, 3});
        addShape(target);
        for (const float radius : {0.0f, 0.5f}) {
            const auto hit = sphereCast(ahead, radius, 100);
            ASSERT_TRUE(hit);
            // The distance is how far the centre of the sphere travels, so it is shorter by the
            // radius, while the hit point stays on the surface.
            EXPECT_NEAR(hit->distance, 7 - radius, 0.01f);
            EXPECT_TRUE(near(hit->point, {0, 0, 7}, 0.01f));
            EXPECT_TRUE(near(hit->normal, -worldForward, 0.01f));
        }
        EXPECT_FALSE(rayCast(ahead, 6.9f));
        EXPECT_FALSE(lineCast({3.1f, 0, 0}, {3.1f, 0, 20}));
        // From 6.1 a radius of 1 reaches 7.1 and touches; from 5.9 it stops at 6.9, short of the
        // surface.
        EXPECT_EQ(overlapSphere({0, 0, 6.1f}, 1).size(), 1U);
        EXPECT_TRUE(overlapSphere({0, 0, 5.9f}, 1).empty());
        // Keeps this shape from blocking the casts at the next one.
        target.setActive(false);
    }
}

TEST_F(Queries, ASlantedRayFindsTheFaceOfAFarBox) {
    addGround();
    // Falling 40 over a run of 380 brings the ray from x = -300 to height 0 at x = 80, inside the
    // ground's half width of 100.
    const auto hit = rayCast({{-300, 40, 0}, normalized({380, -40, 0})}, 1000);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(near(hit->point, {80, 0, 0}, 0.01f));
    EXPECT_TRUE(near(hit->normal, worldUp));
}

TEST_F(Queries, SeeMovesAtOnceAndSkipWhatTheyStartInside) {
    Object& cart = createObject("Cart", {0, 0, 5});
    cart.addChild("Load").add<BoxCollider>();
    addBox("Around", {});
    EXPECT_EQ(rayCast(ahead, 100)->object().name, "Load");
    cart.setPosition({0, 0, 50});
    EXPECT_NEAR(rayCast(ahead, 100)->distance, 49.5f, 0.001f);
    cart.setLocalScale(4);
    // The child box grows with its parent: its half size becomes 2, so the face is at 50 - 2 = 48.
    EXPECT_NEAR(rayCast(ahead, 100)->distance, 48, 0.001f);
    // The body sits on the parent, yet the switch also covers the child's collider.
    cart.add<RigidBody>().setDetectCollisions(false);
    EXPECT_FALSE(rayCast(ahead, 100));
    EXPECT_FALSE(lineCast({}, {}));
    // Casts skip a box they start inside, but an overlap finds it.
    EXPECT_EQ(overlapSphere({}, 0.1f).at(0)->object().name, "Around");
}

TEST_F(Queries, FilterByLayerAndTriggerAndKeepAFixedOrder) {
    addBox("Wall", {0, 0, 9});
    addBox("Zone", {0, 0, 3}).setLayer(Layer::Zone).get<Collider>()->setTrigger(true);
    addBox("Trigger", {0, 0, 6}).get<Collider>()->setTrigger(true);
    // Without a mask the cast passes over the Zone layer but still stops at triggers on other
    // layers.
    EXPECT_EQ(rayCast(ahead, 20)->object().name, "Trigger");
    EXPECT_EQ(rayCast(ahead, 20, LayerMask::all())->object().name, "Zone");
    EXPECT_EQ(rayCast(ahead, 20, LayerMask::all(), Triggers::Ignore)->object().name, "Wall");

    std::string names;
    for (const RayHit& hit : sphereCastAll(ahead, 0.3f, 20, LayerMask::all())) names += hit.object().name;
    for (const auto& collider : overlapSphere({}, 20, LayerMask::all())) names += " " + collider->object().name;
    // Cast hits come nearest first. The overlaps come in the order the boxes were created.
    EXPECT_EQ(names, "ZoneTriggerWall Wall Zone Trigger");
}

}  // namespace
}  // namespace tocalune
