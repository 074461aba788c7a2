/*
 * Checks three view helpers in small scenes built in code: a camera that orbits its target and is
 * turned by finger drags, one that follows its target at a given speed, and a sign that turns
 * towards the camera. OrbitCamera connects a drag area to its camera and feeds it queued finger
 * events.
 */
#include "content/widgets/widgets.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/player/cameras/cam_follow.h"
#include "game/player/cameras/camera_drag_area.h"
#include "game/player/cameras/camera_follow.h"
#include "game/player/cameras/face_camera.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

class OrbitCamera : public testing::Test {
protected:
    OrbitCamera() {
        run.build([this](Scene& scene) {
            camera = scene.add("Camera").add<CameraFollow>();
            camera->Player = scene.add("Target").setLocalEuler({0, 90, 0});
            camera->collisionLayer = {Layer::Default};
            addRect(addCanvas(scene, "Controls"), "Drag").add<CameraDragArea>().cameraFollow = camera;
        });
    }

    void drag(Vec2 by) {
        const Vec2 from{600, 300};
        // The whole gesture is queued at once, so press, move and release must take effect within
        // a single frame.
        input().queueFinger({FingerEvent::Phase::Down, 0, from});
        input().queueFinger({FingerEvent::Phase::Move, 0, from + by});
        input().queueFinger({FingerEvent::Phase::Up, 0, from + by});
        run.frame();
    }

    TestRun run;
    Ref<CameraFollow> camera;
};

TEST_F(OrbitCamera, BeginsBehindItsTargetAndAWallPullsItIn) {
    EXPECT_TRUE(near(camera->object().position(), {-4.7f, 3.71f, 0}, 0.01f));
    // The near face of the wall is at -2.85 + 0.5 = -2.35, half of 4.7. The camera comes halfway
    // along its line to the target, so its height halves too, from 3.71 to 1.855.
    createObject("Wall", {-2.85f, 0, 0}).add<BoxCollider>(Vec3(1, 20, 20));
    run.wait(2);
    EXPECT_TRUE(near(camera->object().position(), {-2.35f, 1.855f, 0}, 0.01f));
}

TEST_F(OrbitCamera, DragsOrbitItWithinThePitchLimits) {
    // Both drags are long enough vertically to run into a limit, 10 one way and 80 the other.
    drag({100, 400});
    EXPECT_NEAR(camera->x, 94, 0.01f);
    EXPECT_FLOAT_EQ(camera->y, 10);
    drag({0, -5000});
    EXPECT_FLOAT_EQ(camera->y, 80);
}

TEST(PlainFollowCamera, MovesOnlyOnceItHasASpeed) {
    TestRun run;
    auto& camera = createObject("Camera").add<camFollow>();
    camera.playercContainer = createObject("Target", {4, 0, 0});
    camera.offset = worldUp;
    run.wait(0.5f);
    EXPECT_TRUE(near(camera.object().position(), {}));

    camera.speed = 1000;
    camera.RotateCamera(euler(0, 90, 0), 0.5f);
    run.wait(0.6f);
    EXPECT_TRUE(near(camera.object().position(), {4, 1, 0}));
    EXPECT_TRUE(near(camera.object().forward(), worldRight));
}

TEST(FaceCameraTest, TurnsByTheChosenComponentsAlone) {
    TestRun run;
    auto& sign = createObject("Sign").setLocalEuler({0, 180, 0}).add<FaceCamera>();
    sign.mainCameraTransform = createObject("Camera", {3, 0, 4});
    run.frame(2);
    EXPECT_TRUE(near(sign.object().forward(), -worldForward));
    // With just this component the sign looks along (3, 0, 0) instead of (3, 0, 4), which is
    // straight along +x.
    sign.useX = true;
    run.frame();
    EXPECT_TRUE(near(sign.object().forward(), worldRight));
}

}  // namespace
}  // namespace tocalune
