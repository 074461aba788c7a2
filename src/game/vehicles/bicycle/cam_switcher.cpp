/*
 * Places the back camera after the frame's other updates, so that it follows where the target has
 * already moved. A routine finds the target and the input record at the end of the first frame;
 * until the record is there, onLateUpdate only keeps the right camera switched on. After that each
 * frame adjusts the field of view, then the pose.
 */
#include "game/vehicles/bicycle/cam_switcher.h"

#include "engine/graphics/camera.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/bicycle/game_manager.h"

namespace tocalune {

namespace {

// Fields of view in degrees, and their changes in degrees a second.
constexpr float narrowestView = 50;
constexpr float restingView = 60;
constexpr float widestView = 85;
constexpr float wideningRate = 20;
constexpr float restingRate = 10;

// The share of the way to the target that is made up each second.
constexpr float yawRate = 3;
constexpr float heightRate = 2;

}  // namespace

void camSwitcher::onStart() {
    startRoutine(findTarget());
}

Routine camSwitcher::findTarget() {
    co_await endOfFrame();
    if (GameManager::Instance) {
        cameraTarget = GameManager::Instance->Player->child("CameraTarget");
        findControls();
    }
    chooseBackCamera();
    // The pose is set by hand each frame, so physics must not turn the camera as well.
    if (const Ref<RigidBody> body = object().get<RigidBody>()) body->freeze(Freeze::Rotation);
    if (cameraTarget) currentTargetAngle = cameraTarget->worldEuler().z;
}

void camSwitcher::chooseBackCamera() {
    backCamera->setEnabled(true);
    aroundCamera->setEnabled(false);
    currentCamera = backCamera;
}

void camSwitcher::onLateUpdate() {
    chooseBackCamera();
    backCamera->object().setActive(true);
    aroundCamera->object().setActive(false);
    if (!outsideControls) return;
    widenWithThrottle();
    trailTarget();
}

void camSwitcher::widenWithThrottle() {
    float& view = backCamera->fieldOfView;
    // The pull back to 60 works against the throttle: at 0.9 the view gains 18 degrees a second
    // and loses 10, so it needs about 3 s to near 85.
    view = std::clamp(view + outsideControls->Vertical * wideningRate * deltaTime(), narrowestView, widestView);
    if (view < restingView) view += restingRate * deltaTime();
    if (view > restingView) view -= restingRate * deltaTime();
}

void camSwitcher::trailTarget() {
    Object& eye = currentCamera->object();
    const Vec3 target = cameraTarget->position();
    const Vec3 targetAngles = cameraTarget->worldEuler();

    float yaw = eye.worldEuler().y;
    // Follows the shorter way round, so a turn from 350 to 10 degrees covers 20. The clamp stops a
    // long frame from swinging past the target.
    yaw += angleDelta(yaw, targetAngles.y) * clamp01(yawRate * deltaTime());
    Vec3 position = target - alongYaw(yaw) * dist;
    position.y = lerp(eye.position().y, target.y + height, heightRate * deltaTime());

    // The camera takes a tenth of the lean: 350 degrees reads as -10 and gives -1. At exactly 0 or
    // 180 the last roll is kept.
    if (targetAngles.z != 0 && targetAngles.z != 180) currentTargetAngle = angleDelta(0, targetAngles.z) / 10;
    eye.setPose(position, euler(height * 10, yaw, currentTargetAngle));
}

}  // namespace tocalune
