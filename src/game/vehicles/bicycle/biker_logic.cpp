/*
 * Drives the rider's animator from the input record and the bicycle's speed. Each frame onUpdate
 * copies the joint's pitch and yaw, moves two leans after the axes and lets placeLegs choose
 * between riding, reversing and standing. That choice sets the leg weights, which
 * onInverseKinematics then uses to pull the feet to their targets or leave them to the animation.
 */
#include "game/vehicles/bicycle/biker_logic.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/bicycle/bicycle_code.h"

namespace tocalune {

namespace {

constexpr float ridingSpeed = 5;  // km/h above which both feet stay on the pedals
constexpr float lookWeight = 0.35f;

// The name that callers pass to PlayA, then the animator's trigger; the two can differ in
// spelling.
constexpr std::pair<std::string_view, std::string_view> triggerOfStunt[] = {
    {"bannyhope", "bunnyHop"}, {"manual", "manual"}, {"backflip360", "backflip360"}, {"rightflip180", "rightflip180"}};

/// A lean after one frame of following an axis. The rates are per second.
float follow(float lean, float axis, float outwardRate, float returnRate) {
    // The lean moves outward at a fixed rate and stops at the axis: with axis 0.5, rate 8 and 0.02
    // s frames it goes 0.16, 0.32, 0.48, 0.5. The same limit pulls it back at once when the axis
    // shrinks without reaching 0, so 0.9 drops to 0.5 in one frame.
    if (axis < 0 && lean > -1) return std::max(lean - outwardRate * deltaTime(), axis);
    if (axis > 0 && lean < 1) return std::min(lean + outwardRate * deltaTime(), axis);
    if (axis != 0) return lean;
    if (lean > 0) lean -= returnRate * deltaTime();
    if (lean < 0) lean += returnRate * deltaTime();
    return lean;
}

void holdOn(LimbGoal& goal, const Ref<Object>& target, float weight) {
    // Without a target the goal is left untouched, so a limb need not have one.
    if (target) goal = {target->position(), target->rotation(), weight, weight};
}

}  // namespace

void biker_logic_mecanim::onStart() {
    findControls();
    myAnimator = object().get<Animator>();
    lookPoint = camPoint;
    bikeStatusCrashed = bikeRideOn->get<bicycle_code>();
    myAnimator->setLayerWeight(reverseLayer, 0);
}

void biker_logic_mecanim::onInverseKinematics() {
    InverseKinematics& ik = myAnimator->ik();
    holdOn(ik.goal(Limb::RightHand), IK_rightHandTarget, static_cast<float>(IK_rightWeight));
    holdOn(ik.goal(Limb::LeftHand), IK_leftHandTarget, static_cast<float>(IK_leftWeight));
    holdOn(ik.goal(Limb::RightFoot), IK_rightLegTarget, IK_rightLegWeight);
    holdOn(ik.goal(Limb::LeftFoot), IK_leftLegTarget, static_cast<float>(IK_leftLegWeight));
    ik.lookAt(lookPoint->position(), lookWeight);
}

void biker_logic_mecanim::onUpdate() {
    if (!fakeCharPhysJoint) return;
    const Vec3 joint = fakeCharPhysJoint->localEuler();
    // Roll stays the rider's own; only pitch and yaw come from the joint.
    object().setLocalEuler({joint.x, joint.y, object().localEuler().z});

    bikerLeanAngle = follow(bikerLeanAngle, outsideControls->Horizontal, 8, 6);
    bikerMoveAlong = follow(bikerMoveAlong, outsideControls->Vertical, 3, 2);
    myAnimator->setFloat("lean", bikerLeanAngle);
    myAnimator->setFloat("moveAlong", bikerMoveAlong);
    placeLegs();
}

void biker_logic_mecanim::placeLegs() {
    const float speed = speedometerReading(bikeRideOn->get<RigidBody>()->velocity());
    // Speed is tested before the gear, so reversing faster than 5 km/h also keeps the feet on the
    // pedals.
    if (speed > ridingSpeed) {
        setReverseSpeed(0);
        myAnimator->setLayerWeight(footDownLayer, 0);
        myAnimator->setLayerWeight(reverseLayer, 0);
        myAnimator->speed = 1;
        IK_rightLegWeight = 1;
        IK_leftLegWeight = 1;
    } else if (bikeStatusCrashed->isReverseOn) {
        // At 1.5 km/h this gives 0.5. Above 3 km/h the animator's parameter goes on growing, while
        // reverseSpeed, which sets the playing speed below, stops at 1.
        setReverseSpeed(bikeStatusCrashed->bikeSpeed / 3);
        myAnimator->setLayerWeight(footDownLayer, 0);
        myAnimator->setLayerWeight(reverseLayer, 1);
        myAnimator->speed = reverseSpeed;
        IK_rightLegWeight = 0;
        IK_leftLegWeight = 0;
    } else {
        setReverseSpeed(0);
        const Vec3 angles = bikeRideOn->localEuler();
        // Tipped too far to stand, the rider keeps the layer and leg weights of the frame before.
        if (!nearlyLevel(15, angles.z) || !nearlyLevel(10, angles.x)) return;
        // The weight is 5/9 at a standstill and falls to 0 at 5 km/h, where the riding branch
        // takes over with 0, so the foot does not jump.
        myAnimator->setLayerWeight(footDownLayer, (ridingSpeed - speed) / 9);
        IK_rightLegWeight = 0;
    }
}

void biker_logic_mecanim::setReverseSpeed(float speed) {
    myAnimator->setFloat("reverseSpeed", speed);
    reverseSpeed = std::min(speed, 1.0f);
}

void biker_logic_mecanim::PlayA(std::string_view stunt) {
    for (const auto& [name, trigger] : triggerOfStunt) {
        if (name == stunt) myAnimator->setTrigger(trigger);
    }
}

}  // namespace tocalune
