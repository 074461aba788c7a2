/*
 * Turns mouse and wheel input into the poses of the body and its camera, once a frame. The frame
 * first settles which perspective holds and, if it has changed, sets up the new one. It then takes
 * a smoothed share of the look input and hands it to the first- or third-person view. Rotation
 * that is not yet delivered waits in pendingTurn_ for later frames. The first person adds head bob
 * and a sprinting field of view, while the third orbits at a distance that walls shorten.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/ui/image.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

constexpr float lagPerWeight = 0.01f;   // seconds
constexpr float retroTurnSpeed = 120;   // degrees a second
constexpr float fieldOfViewSpeed = 50;  // degrees a second
constexpr float bobWarmUpSpeed = 5;     // a second
constexpr float bobFirstWarmUp = 0.1f;
constexpr float bobSettleSpeed = 10;     // share of the way a second
constexpr float nearestOrbit = 1;        // metres; zooming in further enters the first person
constexpr float zoomPerNotch = 0.1f;     // metres, times the zoom sensitivity
constexpr float cameraClearance = 0.2f;  // metres

/// The angle from -180 to 180.
float signedAngle(float degrees) {
    return angleDelta(0, degrees);
}

}  // namespace

// The view follows every frame, not every physics step, so that it is smooth and turns equally far at any frame rate.
// Its angles are read back from the objects, so whoever places the player can also aim it.
void TessarkCharacterAIO::updateView() {
    switchPerspectiveOnRequest();
    // Comparing with the perspective last shown catches a change of cameraPerspective wherever it
    // was made, not just one by key or wheel.
    if (shownPerspective_ != cameraPerspective) enterPerspective();
    if (inFirstPerson()) {
        viewInFirstPerson(takeLookTurn());
    } else {
        viewInThirdPerson(takeLookTurn());
    }
}

void TessarkCharacterAIO::switchPerspectiveOnRequest() {
    const float scroll = input().rawAxis("Mouse ScrollWheel");
    if (!inFirstPerson()) {
        const float zoom = scroll * cameraZoomSensitivity * zoomPerNotch;
        // The lower bound must not exceed the upper, so maxCameraDistance has to be at least
        // nearestOrbit.
        maxCameraDistInternal = std::clamp(maxCameraDistInternal - zoom, nearestOrbit, maxCameraDistance);
    }
    // The exact comparison works because the clamp above returns the bound itself. Zooming comes
    // first, so a notch that takes the orbit from 1.05 to 1 enters the first person in the same
    // frame.
    const bool scrolledThrough = inFirstPerson() ? scroll < 0 : scroll > 0 && maxCameraDistInternal == nearestOrbit;
    if (input().keyPressed(perspectiveSwitchingKey_L) || (automaticallySwitchPerspective && scrolledThrough)) {
        cameraPerspective = inFirstPerson() ? PerspectiveModes::_3rdPerson : PerspectiveModes::_1stPerson;
    }
}

void TessarkCharacterAIO::enterPerspective() {
    shownPerspective_ = cameraPerspective;
    if (inFirstPerson()) {
        Object& eye = playerCamera->object();
        // Splits the orbiting view so that it keeps its direction: yaw goes to the body, pitch to
        // the eye. Both are read before either object is moved.
        const Vec3 view = eye.worldEuler();
        object().setRotation(euler(0, view.y, 0));
        eye.setLocalPose(worldUp * standingEyeHeight, euler(view.x, 0, 0));
    }
    if (_1stPersonCharacterAnimator) _1stPersonCharacterAnimator->object().setActive(inFirstPerson());
    if (_3rdPersonCharacterAnimator) _3rdPersonCharacterAnimator->object().setActive(!inFirstPerson());
    if (crosshairImg) crosshairImg->object().setActive(inFirstPerson() || showCrosshairIn3rdPerson);
}

/// This frame's share of what has been dragged so far: yaw and pitch, in degrees.
Vec2 TessarkCharacterAIO::takeLookTurn() {
    using enum MouseInputInversionModes;
    Vec2 drag{input().rawAxis("Mouse X"), -input().rawAxis("Mouse Y")};
    if (mouseInputInversion == X || mouseInputInversion == Both) drag.x = -drag.x;
    if (mouseInputInversion == Y || mouseInputInversion == Both) drag.y = -drag.y;

    // Slows the look as the view narrows: at half the initial field of view and a multiplier of 1,
    // sensitivity halves. A widened view gives a negative value, clamped to 0, so sprinting does
    // not speed up the look.
    const float narrowing = clamp01(1 - playerCamera->fieldOfView / initialCameraFOV);
    pendingTurn_ += drag * Sensitivity * (1 - narrowing * FOVSensitivityMultiplier);
    // A held axis is a rate, so it needs the frame time; full deflection turns 120 degrees in a
    // second.
    if (viewInputMethods == ViewInputModes::Retro) pendingTurn_.x += MovInput.x * retroTurnSpeed * deltaTime();

    const float lag = rotationWeight * lagPerWeight;
    // The exponential makes smoothing independent of frame rate: with a lag of 0.05 s, two frames
    // of 0.025 s leave the same 37% pending as one of 0.05 s. A lag of 0 would divide by zero, so
    // the turn is then delivered whole.
    const Vec2 turn = lag > 0 ? pendingTurn_ * (1 - std::exp(-realDeltaTime() / lag)) : pendingTurn_;
    pendingTurn_ -= turn;
    return turn;
}

// A range of 170 allows 85 degrees either way. A pitch read back as 350 counts as -10, so a turn
// of 5 gives -5; unconverted, it would be clamped to +85.
float TessarkCharacterAIO::pitchAfter(float turn) const {
    const float limit = verticalRotationRange / 2;
    return std::clamp(signedAngle(playerCamera->object().localEuler().x) + turn, -limit, limit);
}

void TessarkCharacterAIO::viewInFirstPerson(Vec2 turn) {
    if (turn.x != 0) object().setRotation(euler(0, object().worldEuler().y + turn.x, 0));
    if (enableHeadbob) bobHead();
    playerCamera->object().setLocalPose({headbobOffset_.x, internalEyeHeight + headbobOffset_.y, 0},
                                        euler(pitchAfter(turn.y), 0, headbobOffset_.z));
    kickFieldOfView();
}

void TessarkCharacterAIO::viewInThirdPerson(Vec2 turn) {
    Object& eye = playerCamera->object();
    const Quat view = euler(pitchAfter(turn.y), eye.worldEuler().y + turn.x, 0);

    // Without movement InputDir has no length and so no direction to look along; the body then
    // keeps its facing.
    const Vec3 heading = rotateCharacterToCameraForward ? horizontal(view * worldForward) : InputDir;
    if (glm::length(heading) > tinyLength) {
        object().setRotation(slerp(object().rotation(), lookRotation(heading), bodyCatchupSpeed * deltaTime()));
    }

    const Ray backward{object().position() + worldUp * internalEyeHeight, view * -worldForward};
    // The sphere keeps the camera's centre 0.2 m off what it hits. The chosen orbit distance is
    // not changed, so the camera moves back out once the way is free.
    const auto wall =
        sphereCast(backward, cameraClearance, maxCameraDistInternal, cameraObstructionIgnore, Triggers::Ignore);
    // Placed after the body has turned, so that turn cannot carry the camera along.
    eye.setPose(backward.at(wall ? wall->distance : maxCameraDistInternal), view);
}

void TessarkCharacterAIO::bobHead() {
    if (!treading()) {
        headbobOffset_ = lerp(headbobOffset_, Vec3(0), bobSettleSpeed * deltaTime());
        // The next walk starts with a tenth of the bob and grows to full in 0.18 s, without a
        // jolt.
        headbobWarmUp = bobFirstWarmUp;
        return;
    }
    headbobWarmUp = moveTowards(headbobWarmUp, 1, bobWarmUpSpeed * deltaTime());
    // The cycle advances with distance, not time: a headbobSpeed of 5 gives one cycle every 2
    // metres.
    headbobCyclePosition += glm::length(_2DVelocity) * deltaTime() * headbobSpeed / 10;

    const float reach = headbobPower / 50;
    const float swing = std::sin(2 * pi * headbobCyclePosition);
    const float sway = std::cos(2 * pi * headbobCyclePosition);
    // The absolute value lifts the head twice a cycle, once for each foot, while it sways across
    // and back once. A headbobPower of 5 sways it 0.1 m and lifts it 0.075 m. The last component
    // is a roll in degrees, not a position.
    headbobOffset_ = headbobWarmUp * Vec3(reach * sway, std::abs(0.75f * reach * swing), swing * ZTilt / 3);
}

void TessarkCharacterAIO::kickFieldOfView() {
    // Sprinting at twice walking speed adds FOVKickAmount once. walkingSpeed must not be 0.
    const float kick = exerting() ? FOVKickAmount * (sprintingSpeed / walkingSpeed - 1) : 0;
    playerCamera->fieldOfView =
        moveTowards(playerCamera->fieldOfView, initialCameraFOV + kick, fieldOfViewSpeed * deltaTime());
}

}  // namespace tocalune
