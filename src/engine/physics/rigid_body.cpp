/*
 * Holds a body's settings and leaves its motion to a SimulatedBody that lives as long as the
 * component. Setters store the value before they note the change. Whatever alters how the
 * colliders take part also runs recruitColliders, which does nothing unless the body is running.
 * Forces are turned into velocity changes here and queued.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/simulated_body.h"

namespace tocalune {

namespace {

float durationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? physicsStep : 1;
}

bool dependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

RigidBody::RigidBody() : simulated_(std::make_unique<SimulatedBody>(*this)) {}

RigidBody::~RigidBody() = default;

RigidBody& RigidBody::setMass(float kilograms) {
    mass_ = kilograms;
    simulated_->noteChange();
    return *this;
}

RigidBody& RigidBody::setKinematic(bool kinematic) {
    // Without this return, setting the same value again would halt the body.
    if (kinematic == kinematic_) return *this;
    simulated_->halt();
    kinematic_ = kinematic;
    simulated_->noteChange();
    recruitColliders();
    return *this;
}

RigidBody& RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    simulated_->wake();
    return *this;
}

RigidBody& RigidBody::freeze(Freeze what) {
    frozen_ = what;
    simulated_->noteChange();
    return *this;
}

RigidBody& RigidBody::setDetectCollisions(bool detect) {
    detectCollisions_ = detect;
    recruitColliders();
    return *this;
}

Vec3 RigidBody::position() const {
    return running() ? simulated_->pose().position : object().position();
}

void RigidBody::movePosition(Vec3 target) {
    if (running()) {
        simulated_->moveTo(target);
    } else {
        object().setPosition(target);
    }
}

Vec3 RigidBody::velocity() const {
    return simulated_->velocity();
}

void RigidBody::setVelocity(Vec3 velocity) {
    // setMotion takes both velocities at once, so the one that stays is read back and passed
    // along.
    if (!kinematic_) simulated_->setMotion(velocity, angularVelocity());
}

Vec3 RigidBody::angularVelocity() const {
    return simulated_->spin();
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (!kinematic_) simulated_->setMotion(simulated_->velocity(), velocity);
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (kinematic_) return;
    // With mass 2, an Impulse of 10 changes the velocity by 5 and a VelocityChange of 10 by 10; a
    // Force of 10 gives 5 times physicsStep.
    simulated_->queueChange(force * durationOf(mode) / (dependsOnMass(mode) ? mass_ : 1), {});
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_ || !running()) return;
    const Quat rotation = simulated_->pose().rotation;
    // The inertia is about the object's own axes, so the torque is turned into them, divided axis
    // by axis and turned back.
    const Vec3 change = dependsOnMass(mode) ? rotation * (glm::inverse(rotation) * torque / inertiaTensor()) : torque;
    simulated_->queueChange({}, change * durationOf(mode));
}

void RigidBody::addExplosionForce(float force, Vec3 origin, float radius) {
    const Vec3 away = position() - origin;
    const float distance = glm::length(away);
    // At distance 1 of radius 4 three quarters of the force remain, and from 4 on the clamp leaves
    // none. The length test avoids dividing by zero at the origin.
    addForce((distance > tinyLength ? away / distance : worldUp) * force * clamp01(1 - distance / radius));
}

Vec3 RigidBody::centreOfMass() const {
    return centreOfMass_ ? *centreOfMass_ : simulated_->naturalBalance().centre;
}

void RigidBody::setCentreOfMass(Vec3 centre) {
    // The first call counts as a change, even with the centre that the colliders would give, as an
    // unset optional differs from any value.
    if (std::exchange(centreOfMass_, centre) != centre) simulated_->noteChange();
}

Vec3 RigidBody::inertiaTensor() const {
    // Only the derived tensor follows setMass; one that was set stays as it is.
    return inertiaTensor_ ? *inertiaTensor_ : simulated_->naturalBalance().inertiaPerKilogram * mass_;
}

void RigidBody::setInertiaTensor(Vec3 inertia) {
    inertiaTensor_ = inertia;
    simulated_->noteChange();
}

bool RigidBody::isSleeping() const {
    return !simulated_->awake();
}

void RigidBody::onEnable() {
    simulated_->join();
    recruitColliders();
}

void RigidBody::onDisable() {
    simulated_->leave();
}

void RigidBody::onMoved() {
    simulated_->noteMove();
}

void RigidBody::onRearranged() {
    if (running()) simulated_->noteRearrangement();
}

void RigidBody::recruitColliders() {
    if (!running()) return;
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>()) collider->changed();
}

}  // namespace tocalune
