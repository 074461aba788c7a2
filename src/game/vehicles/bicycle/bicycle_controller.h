#pragma once

#include "engine/ui/sprite.h"
#include "game/vehicles/bicycle/control_hub.h"

namespace tocalune {

class Image;
class RigidBody;
class bicycle_code;
class pedalControls;

/// The bicycle's on-screen controls: turns button presses, or the device's tilt, into the input record.
class BicycleController : public ControlHubUser {
public:
    Ref<Image> reverseButton;
    Sprite driveSprite;
    Sprite reverseSprite;
    Ref<Object> leftButton;
    Ref<Object> rightButton;
    Ref<Object> brakeButton;
    Ref<Object> leftButtonPosition;   ///< where the brake button sits while tilt steers
    Ref<Object> brakeButtonPosition;  ///< and while the buttons do
    bool acc = false;
    bool frontBrake = false;
    bool wheelie = false;
    bool steerLeft = false;
    bool steerRight = false;
    bool reverse = false;  ///< as the button shows it
    Ref<bicycle_code> bicycleController;
    Ref<tocalune::pedalControls> pedalControls;
    Ref<RigidBody> bikeRb;
    float wheelieTorque = 500;

    void AcceleratePress() { acc = true; }
    void AccelerateRelease() { acc = false; }
    void BrakeFrontPress() { frontBrake = true; }
    void BrakeFrontRelease() { frontBrake = false; }
    void RearBrakePress() { outsideControls->rearBrakeOn = true; }
    void RearBrakeRelease() { outsideControls->rearBrakeOn = false; }
    void WheelieButtonPress() { wheelie = true; }
    void WheelieButtonRelease() { wheelie = false; }
    void SteerLeftButtonPress() { steerLeft = true; }
    void SteerLeftButtonRelease() { steerLeft = false; }
    void SteerRightButtonPress() { steerRight = true; }
    void SteerRightButtonRelease() { steerRight = false; }

    /// Only at a standstill.
    void ReverseButton();
    void RestartButton() { outsideControls->restartBike = true; }
    void BackButton();

    void StuntJumpButton();
    void StuntFrontFlipButton();
    void StuntBackFlipButton();
    void StuntRotateLeftButton();
    void StuntRotateRightButton();

private:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    void easeThrottle(float share);
    void steer(float share);
};

}  // namespace tocalune
