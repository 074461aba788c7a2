#pragma once

#include "game/vehicles/bicycle/control_hub.h"

namespace tocalune {

class Animator;
class bicycle_code;

/// The bicycle's rider: leans with the controls, keeps hands and feet on the bar and the pedals, puts a foot down when
/// slow, and strikes the stunt poses.
class biker_logic_mecanim : public ControlHubUser {
public:
    // Layers of the rider's animator.
    static constexpr int reverseLayer = 2;
    static constexpr int footDownLayer = 3;

    Ref<Animator> myAnimator;
    int IK_rightWeight = 1;
    int IK_leftWeight = 1;
    float IK_rightLegWeight = 1;
    int IK_leftLegWeight = 1;
    float bikerLeanAngle = 0;  ///< sideways, -1..1
    float bikerMoveAlong = 0;  ///< forward, -1..1
    float reverseSpeed = 0;    ///< 0..1
    Ref<Object> camPoint;
    Ref<Object> lookPoint;
    Ref<Object> IK_rightHandTarget;
    Ref<Object> IK_leftHandTarget;
    Ref<Object> IK_rightLegTarget;
    Ref<Object> IK_leftLegTarget;
    Ref<Object> fakeCharPhysJoint;  ///< the rider copies its pitch and yaw, and without it only holds on
    Ref<Object> bikeRideOn;
    Ref<bicycle_code> bikeStatusCrashed;

    /// A name that has no pose does nothing.
    void PlayA(std::string_view stunt);

private:
    void onStart() override;
    void onUpdate() override;
    void onInverseKinematics() override;

    void placeLegs();
    void setReverseSpeed(float speed);
};

}  // namespace tocalune
