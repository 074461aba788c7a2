#pragma once

#include "game/vehicles/bicycle/control_hub.h"

namespace tocalune {

class RigidBody;
class bicycle_code;
class biker_logic_mecanim;
class camSwitcher;

/// Turns the crank, sways the rider with the strokes, and performs the stunts. It does nothing until it has found the
/// bicycle and the rider, at the end of the first frame.
class pedalControls : public ControlHubUser {
public:
    Ref<bicycle_code> linkToBike;
    Ref<biker_logic_mecanim> linkToRider;
    Ref<Object> pedalLeft;
    Ref<Object> pedalRight;
    float energy = 0;  ///< keeps the crank turning after the pedalling stops, 0..10
    Ref<Object> CoM;
    Ref<Object> veloMan;     ///< the rider's root
    Ref<Object> stuntBike;   ///< carries the body
    bool stuntIsOn = false;  ///< keeps the physics from coasting and from settling the centre of mass
    bool inStunt = false;    ///< a flip or a turn is running

    // Nothing reads this.
    Ref<camSwitcher> cameraScript;

    Routine StuntBunnyHope();
    Routine StuntFrontFlip360() { return flip("frontflip360", 20000); }
    Routine StuntBackFlip360() { return flip("backflip360", 1500); }
    Routine StuntTurnLeft180() { return turnAround(10000); }
    Routine StuntTurnRight180() { return turnAround(-10000); }
    Routine StuntBunnyShiftRight();
    Routine StuntHoldForOneSecond();
    void StuntManual();

    void StuntJumpButton() { perform(StuntBunnyHope()); }
    void StuntFrontFlipButton() { perform(StuntFrontFlip360()); }
    void StuntBackFlipButton() { perform(StuntBackFlip360()); }
    void StuntRotateLeftButton() { perform(StuntTurnLeft180()); }
    void StuntRotateRightButton() { perform(StuntTurnRight180()); }
    void StuntHoldButton() { perform(StuntHoldForOneSecond()); }

private:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    Routine findLinks();
    void turnCrank(float speed);
    void swayWithStrokes();

    void perform(Routine stunt);
    Routine flip(std::string_view pose, float strength);
    Routine turnAround(float torque);
    void takeOver(std::string_view pose);
    RigidBody& body() const;
};

}  // namespace tocalune
