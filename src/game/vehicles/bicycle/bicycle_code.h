#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "game/vehicles/bicycle/control_hub.h"

namespace tocalune {

class RigidBody;
class WheelCollider;
class pedalControls;

/// In km/h, to one decimal.
float speedometerReading(Vec3 velocity);
/// Whether an angle within 0..360 is less than `degrees` away from 0.
bool nearlyLevel(float degrees, float angle);

/// The bicycle's physics: each step it turns the input record into wheel torques, a steer angle and a place for the
/// centre of mass, which is what makes the bicycle lift, dive and lean.
class bicycle_code : public ControlHubUser {
public:
    static constexpr Vec3 trackStart{0, 1, -11};

    Ref<WheelCollider> coll_frontWheel;
    Ref<WheelCollider> coll_rearWheel;
    Ref<Object> meshFrontWheel;
    Ref<Object> meshRearWheel;
    bool isFrontWheelInAir = true;
    float stiffPowerGain = 0;   ///< how far the rear brake has made the tyre let go, 0..0.9
    float tmpMassShift = 0;     ///< forward
    Ref<Object> CoM;            ///< marks the centre of mass
    float normalCoM = 0;        ///< its resting height
    Ref<Object> rearPendulumn;  ///< the swing arm; optional
    Ref<Object> steeringWheel;
    Ref<Object> suspensionFront_down;  ///< the lower fork
    int normalFrontSuspSpring = 0;
    int normalRearSuspSpring = 0;
    bool forgeBlocked = true;  ///< the fork's spring is to be built up again from nothing
    float baseDistance = 0;    ///< between the wheels
    /// The widest steer angle in degrees, by bikeSpeed / 1.4.
    Curve wheelbarRestrictCurve{{{0, 20}, {100, 1}}};
    float tempMaxWheelAngle = 0;
    float frontBrakePower = 0;  ///< multiplied by 30 at the start, which gives newton metres
    float LegsPower = 0;        ///< multiplied by 20 at the start, likewise
    float airRes = 0;
    float frontWheelAPD = 0;  ///< the front wheel's force application distance at the start
    Ref<Object> pedals;
    Ref<pedalControls> linkToStunt;
    bool rearPend = false;
    float bikeSpeed = 0;  ///< km/h
    bool isReverseOn = false;

    /// Puts the wheel's first child on the ground, steered and spun.
    void ApplyLocalPositionToVisuals(WheelCollider& collider);
    void RearSuspensionRestoration();
    void FrontSuspensionRestoration(int sprWeakness);

private:
    void onStart() override;
    void onPhysicsStep() override;

    void showSuspension();
    static void colourWheel(Object& wheel, Color color);

    void resistMotion();
    void pedal();
    void liftFrontWheel();
    void brakeFrontWheel();
    void brakeRearWheel();
    void releaseRearBrake();
    void changeGear();
    void steer();
    void shiftMass();
    void settleMass();
    void restart();
    void freewheel();

    Vec3 marker() const { return CoM->localPosition(); }
    void moveMarker(float Vec3::*coordinate, float value);
    /// Puts the marker there, and the body's centre of mass with it.
    void balanceAt(Vec3 point);
    void balanceAtRest() { balanceAt({marker().x, normalCoM, tmpMassShift}); }

    Ref<RigidBody> body_;
};

}  // namespace tocalune
