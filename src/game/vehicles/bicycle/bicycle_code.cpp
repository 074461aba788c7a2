/*
 * Drives a bicycle by turning the rider's controls into wheel torques, spring strengths, tyre grip
 * and a moving centre of mass. Each physics step first sets the speed-dependent damping, then
 * applies throttle and brakes, then gear, steering and mass shifts, and finally lets the mass
 * settle. Later stages overwrite values set by earlier ones, so their order matters. A marker
 * object carries the centre of mass from step to step.
 */
#include "game/vehicles/bicycle/bicycle_code.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/bicycle/pedal_controls.h"

namespace tocalune {

namespace {

constexpr Color drivingColor{0, 1, 0, 1};
constexpr Color brakingColor{1, 0, 0, 1};
constexpr float wheelieSpring = 200000;
constexpr float wheelieDamping = 20;
constexpr float forkRecoveryPerStep = 500;
constexpr float mostSkid = 0.9f;

}  // namespace

float speedometerReading(Vec3 velocity) {
    // The factor 3.6 turns metres per second into kilometres per hour, and the rest rounds to
    // tenths: 5.03 gives 18.108, then 181, then 18.1.
    return std::nearbyint(glm::length(velocity) * 3.6f * 10) * 0.1f;
}

bool nearlyLevel(float degrees, float angle) {
    // Expects an angle from 0 to 360, where a small negative tilt wraps round: within 45 degrees,
    // 350 counts as level and 180 does not.
    return angle < degrees || angle > 360 - degrees;
}

void bicycle_code::onStart() {
    rearPend = static_cast<bool>(rearPendulumn);
    frontWheelAPD = coll_frontWheel->forceAppPointDistance;
    findControls();
    pedals = findByName("bicycle_pedals");
    linkToStunt = pedals->get<pedalControls>();

    body_ = object().get<RigidBody>();
    body_->setCentreOfMass(marker());
    body_->interpolate = true;
    colourWheel(*meshFrontWheel, Color::black());
    colourWheel(*meshRearWheel, Color::black());

    // Both powers are scaled in place, so every later use works with the scaled value and a second
    // run would multiply them again.
    frontBrakePower *= 30;
    LegsPower *= 20;
    normalRearSuspSpring = static_cast<int>(coll_rearWheel->suspensionSpring.strength);
    normalFrontSuspSpring = static_cast<int>(coll_frontWheel->suspensionSpring.strength);

    Object& rearMount = coll_rearWheel->object();
    baseDistance = coll_frontWheel->object().localPosition().z - rearMount.localPosition().z;
    meshRearWheel->setLocalPosition(meshRearWheel->localPosition() -
                                    worldUp * (coll_rearWheel->suspensionDistance / 4));
    rearMount.setLocalPosition(rearMount.localPosition() * Vec3(1, 0.95f, 1));
}

void bicycle_code::onPhysicsStep() {
    const controlHub& controls = *outsideControls;
    showSuspension();
    // Must precede the controls: liftFrontWheel replaces the angular damping set here, and
    // brakeRearWheel the front wheel's force point.
    resistMotion();

    if (controls.Vertical > 0) pedal();
    if (controls.Vertical > controlHub::fullThrottle && !isReverseOn) {
        liftFrontWheel();
    } else {
        RearSuspensionRestoration();
    }
    if (controls.Vertical < 0 && !isFrontWheelInAir) {
        brakeFrontWheel();
    } else {
        FrontSuspensionRestoration(0);
    }
    if (controls.rearBrakeOn) {
        brakeRearWheel();
    } else {
        releaseRearBrake();
    }

    changeGear();
    steer();
    shiftMass();
    settleMass();
    if (controls.restartBike) restart();
}

void bicycle_code::resistMotion() {
    const float speed = glm::length(body_->velocity());
    body_->linearDamping = speed / 210 * airRes;
    body_->angularDamping = speed / 20 + 7;
    bikeSpeed = speedometerReading(body_->velocity());
    // At 36 km/h the distance shrinks by 0.036; the floor keeps it above zero at any speed.
    coll_frontWheel->forceAppPointDistance = std::max(frontWheelAPD - bikeSpeed / 1000, 0.001f);
}

void bicycle_code::pedal() {
    const float effort = LegsPower * outsideControls->Vertical;
    if (isReverseOn) {
        // The backward push fades as speed builds: with an effort of 1000 the torque is -500 at
        // rest and reaches 0 at 10 km/h, which limits the reverse speed.
        coll_rearWheel->motorTorque = 50 * bikeSpeed - 0.5f * effort;
    } else {
        coll_frontWheel->brakeTorque = 0;
        coll_rearWheel->motorTorque = effort;
    }
    colourWheel(*meshRearWheel, drivingColor);
    balanceAtRest();
}

void bicycle_code::liftFrontWheel() {
    coll_rearWheel->motorTorque = 1.2f * LegsPower;
    body_->angularDamping = wheelieDamping;

    // The faster it goes or the further it leans, the lower the mass hangs, which steadies it.
    constexpr float mostLift = 0.5f;
    const float roll = object().localEuler().z;
    // The difference from zero undoes the wrap: a roll of 350 is 10 degrees of lean and gives
    // 0.33. A bike rolled 70 degrees or more gets no lean share.
    const float lean = nearlyLevel(70, roll) ? std::min(std::abs(angleDelta(0, roll)) / 30, mostLift) : 0;
    const float fromSpeed = bikeSpeed / 300;
    // At 30 km/h the speed share is 0.1. A roll of 15 degrees adds 0.5, the sum passes the limit,
    // and the lift becomes 0.5.
    const float lift = fromSpeed + lean > mostLift ? mostLift : fromSpeed;
    balanceAt({marker().z, baseDistance / 2.8f - 0.995f - lift, tmpMassShift + baseDistance / 1.4f - 1.38f});
    coll_rearWheel->suspensionSpring.strength = wheelieSpring;
}

void bicycle_code::RearSuspensionRestoration() {
    coll_rearWheel->suspensionSpring.strength = static_cast<float>(normalRearSuspSpring);
}

void bicycle_code::brakeFrontWheel() {
    // Vertical is negative here, so the sign makes the torque positive: -0.5 applies half the
    // brake power.
    coll_frontWheel->brakeTorque = -outsideControls->Vertical * frontBrakePower;
    coll_rearWheel->motorTorque = 0;

    // The mass creeps up and forward for as long as the brake bites.
    constexpr float creep = 0.0025f;
    Vec3 centre = marker();
    const Vec3 angles = object().localEuler();
    if (bikeSpeed > 1) {
        centre.y += frontBrakePower / 200000 + tmpMassShift / 50 - (outsideControls->rearBrakeOn ? creep : 0);
        centre.z += creep;
    } else if (nearlyLevel(45, angles.z) && nearlyLevel(5, angles.x)) {
        // Almost at rest, the mass returns to its normal height only if the bike is upright; one
        // that has fallen over keeps its height.
        centre.y = normalCoM;
    }
    // The additions build up over the steps, so both are capped: height at -0.2, and forward reach
    // by the body's mass, 0.4 for a mass of 100.
    balanceAt({centre.x, std::min(centre.y, -0.2f), std::min(centre.z, body_->mass() / 500 + 0.2f)});
    colourWheel(*meshFrontWheel, brakingColor);
    forgeBlocked = true;
}

void bicycle_code::FrontSuspensionRestoration(int sprWeakness) {
    float& strength = coll_frontWheel->suspensionSpring.strength;
    // The first step after braking drops the spring to the given strength, and the steps after it
    // rebuild it by 500 each. From 0 to a normal strength of 35000 takes 70 steps.
    if (std::exchange(forgeBlocked, false)) strength = static_cast<float>(sprWeakness);
    if (strength < static_cast<float>(normalFrontSuspSpring)) strength += forkRecoveryPerStep;
}

void bicycle_code::brakeRearWheel() {
    coll_rearWheel->brakeTorque = 0.5f * frontBrakePower;
    const float pitch = object().localEuler().x;
    // Angles wrap at 360, so this range means the nose is raised by more than 10 degrees.
    const bool noseUp = pitch > 180 && pitch < 350;
    if (noseUp) moveMarker(&Vec3::z, tmpMassShift);
    coll_frontWheel->forceAppPointDistance = 0.25f;
    // The skid grows while the brake is held, more slowly and to a lower limit at speed. At 30
    // km/h it gains 0.022 a step up to 0.8, which leaves the rear tyre a sideways stiffness of
    // 0.1.
    stiffPowerGain = std::min(stiffPowerGain + 0.025f - bikeSpeed / 10000, mostSkid - bikeSpeed / 300);
    moveMarker(&Vec3::z, std::min(marker().z + 0.05f, 0.5f));
    coll_rearWheel->sidewaysStiffness = mostSkid - stiffPowerGain;
    colourWheel(*meshRearWheel, brakingColor);
}

void bicycle_code::releaseRearBrake() {
    coll_rearWheel->brakeTorque = 0;
    // Grip returns gradually: a skid of 0.8 fades by 0.05 a step and is gone after about 16 steps.
    stiffPowerGain = std::max(stiffPowerGain - 0.05f, 0.0f);
    coll_rearWheel->sidewaysStiffness = coll_frontWheel->sidewaysStiffness = 1 - stiffPowerGain;
}

void bicycle_code::changeGear() {
    // A request made while rolling stays pending until the speed reads 0, then is cleared so that
    // one request switches the gear once.
    if (!outsideControls->reverse || bikeSpeed > 0) return;
    outsideControls->reverse = false;
    isReverseOn = !isReverseOn;
}

void bicycle_code::steer() {
    tempMaxWheelAngle = wheelbarRestrictCurve.at(bikeSpeed / 1.4f);
    coll_frontWheel->steerAngle = tempMaxWheelAngle * outsideControls->Horizontal;
    if (outsideControls->Horizontal == 0) return;
    steeringWheel->setRotation(coll_frontWheel->object().rotation() * angleAxis(coll_frontWheel->steerAngle, worldUp));
}

void bicycle_code::shiftMass() {
    if (outsideControls->VerticalMassShift != 0) {
        // Kept in tmpMassShift as well, because the wheelie and both brakes add it to their own
        // balance. An input of 1 moves the mass by 0.08.
        tmpMassShift = outsideControls->VerticalMassShift / 12.5f;
        balanceAt({marker().x, marker().y, tmpMassShift});
    }
    if (outsideControls->HorizontalMassShift != 0) {
        balanceAt({outsideControls->HorizontalMassShift / 40, marker().y, marker().z});
    }
}

void bicycle_code::settleMass() {
    const controlHub& controls = *outsideControls;
    const float throttle = controls.Vertical;
    // The rear brake is excluded because freewheel would wipe out the brake torque set earlier in
    // the same step.
    const bool undisturbed = !controls.rearBrakeOn && !linkToStunt->stuntIsOn;
    if ((throttle == 0 && undisturbed) || (throttle < 0 && isFrontWheelInAir)) {
        freewheel();
        balanceAtRest();
    }
    if (controls.VerticalMassShift == 0 && throttle >= 0 && throttle <= controlHub::fullThrottle && undisturbed) {
        moveMarker(&Vec3::z, 0);
        tmpMassShift = 0;
    }
    if (controls.HorizontalMassShift == 0 && throttle <= 0 && !controls.rearBrakeOn) moveMarker(&Vec3::x, 0);
}

void bicycle_code::restart() {
    // Without a full restart the bike stays where it is and only loses its motion.
    if (outsideControls->fullRestartBike) object().setPose(trackStart, {});
    body_->setVelocity({});
    body_->setAngularVelocity({});
    freewheel();
    balanceAt({0, normalCoM, 0});
    outsideControls->restartBike = false;
}

void bicycle_code::freewheel() {
    coll_frontWheel->motorTorque = coll_frontWheel->brakeTorque = 0;
    coll_rearWheel->motorTorque = coll_rearWheel->brakeTorque = 0;
}

void bicycle_code::moveMarker(float Vec3::*coordinate, float value) {
    Vec3 point = marker();
    point.*coordinate = value;
    // Moves the marker alone. The body's centre of mass follows when a later balanceAt uses the
    // marker's coordinates.
    CoM->setLocalPosition(point);
}

void bicycle_code::balanceAt(Vec3 point) {
    CoM->setLocalPosition(point);
    body_->setCentreOfMass(point);
}

}  // namespace tocalune
