/*
 * Eases the throttle and steering axes of the input record towards what the player is holding,
 * once a frame. Most press and release handlers only set flags; onUpdate turns these into axis
 * values, while the wheelie's torque waits for the physics step. Stunt buttons pass straight on to
 * pedalControls. onStart has to run first, since the later methods use the objects it finds
 * without testing them.
 */
#include "game/vehicles/bicycle/bicycle_controller.h"

#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/pedal_controls.h"

namespace tocalune {

namespace {

constexpr float easingRate = 5;  // per second
constexpr float wheelieThrottle = 1;
constexpr float fullFrontBrake = -0.9f;
constexpr Vec3 firstCentreOfMass{0, -0.3f, 0};

bool tiltSteers() {
    return preferences().getInt("CONTROLLERTYPE") == 1;
}

/// The two have one parent.
void moveControl(Object& control, const Object& place) {
    UiRect& rect = *control.get<UiRect>();
    // Both anchors take the place's minimum, so they meet in one point even where the place's own
    // two differ.
    rect.anchorMin = rect.anchorMax = place.get<UiRect>()->anchorMin;
    control.setLocalPosition(place.localPosition());
}

}  // namespace

void BicycleController::onStart() {
    findControls();
    bicycleController = findFirst<bicycle_code>();
    pedalControls = findFirst<tocalune::pedalControls>();
    if (bikeRb) bikeRb->setCentreOfMass(firstCentreOfMass);
}

void BicycleController::onUpdate() {
    const float share = easingRate * deltaTime();
    easeThrottle(share);
    steer(share);
    reverseButton->sprite = reverse ? reverseSprite : driveSprite;
}

// Each frame closes a share of the gap: a 0.02 s frame gives 0.1, so a held pedal takes the
// throttle from 0 to 0.09, then 0.171. With the brake held too, both pulls run in turn and nearly
// cancel.
void BicycleController::easeThrottle(float share) {
    float& throttle = outsideControls->Vertical;
    if (acc) {
        // Eased down from above it would never quite reach full throttle, and the wheelie would outlast its button.
        const float target = wheelie ? wheelieThrottle : controlHub::fullThrottle;
        throttle = std::min(lerp(throttle, target, share), target);
    }
    if (frontBrake) throttle = lerp(throttle, fullFrontBrake, share);
    // Letting go is not eased, or the remainder would go on pedalling or braking.
    if (!acc && !frontBrake) throttle = 0;
}

void BicycleController::steer(float share) {
    const bool tilt = tiltSteers();
    leftButton->setActive(!tilt);
    rightButton->setActive(!tilt);
    moveControl(*brakeButton, *(tilt ? leftButtonPosition : brakeButtonPosition));

    float& steering = outsideControls->Horizontal;
    // Left wins when both buttons are held. With neither, the target of 0 brings the steering back
    // to the centre.
    const float target = steerLeft ? -1.0f : steerRight ? 1.0f : 0.0f;
    steering = tilt ? device().acceleration().x : lerp(steering, target, share);
}

void BicycleController::onPhysicsStep() {
    if (!wheelie || !bikeRb) return;
    // Crossing with the world's up keeps the axis level however far the bicycle leans.
    const Vec3 liftingAxis = normalized(glm::cross(bikeRb->object().forward(), worldUp));
    bikeRb->addTorque(liftingAxis * wheelieTorque * clamp01(easingRate * physicsStep), ForceMode::Acceleration);
}

void BicycleController::ReverseButton() {
    if (bicycleController->bikeSpeed > 0) return;
    // The record's flag is a request that the physics clears, so the icon needs a lasting flag of
    // its own. Two presses before the physics step cancel out in both.
    outsideControls->reverse = !outsideControls->reverse;
    reverse = !reverse;
}

void BicycleController::BackButton() {
    loadScene(0);
}

void BicycleController::StuntJumpButton() {
    pedalControls->StuntJumpButton();
}

void BicycleController::StuntFrontFlipButton() {
    pedalControls->StuntFrontFlipButton();
}

void BicycleController::StuntBackFlipButton() {
    pedalControls->StuntBackFlipButton();
}

void BicycleController::StuntRotateLeftButton() {
    pedalControls->StuntRotateLeftButton();
}

void BicycleController::StuntRotateRightButton() {
    pedalControls->StuntRotateRightButton();
}

}  // namespace tocalune
