/*
 * Works out the impulses that a body gets from its wheels in one step. A ray finds the ground
 * under each wheel; a wheel in the air just spins, and one on the ground becomes a tyre with four
 * pushes. Repeated passes correct each push's total against the body's velocity, which every
 * correction changes at once, so that the wheels settle on a common answer. The result is then
 * recorded in the wheels.
 */
#include "engine/physics/simulation/wheel_solver.h"

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/physics/simulation/placed_collider.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/wheel_collider.h"

namespace tocalune {

namespace {

constexpr int passes = 16;
constexpr float wheelInertia = 1.5f;  // kg m², felt only in the air
constexpr float freeSpinDamping = 1;  // per second
constexpr float bumpRecovery = 10;    // per second, of the depth beyond the suspension's travel
constexpr float fastestBumpRecovery = 1;
constexpr float steepestGround = 0.3f;  // the cosine between a wheel's axis and what it can still roll on

}  // namespace

void WheelSolver::solve() {
    // Bullet's applyImpulse() does not wake a sleeping body by itself.
    body_->wake();
    for (WheelCollider* wheel : wheels_) feelForGround(*wheel);
    for (int pass = 0; pass < passes; ++pass) {
        // All tyres are supported before any holds, since grip is limited by the load found here.
        for (Tyre& tyre : tyres_) support(tyre);
        for (Tyre& tyre : tyres_) hold(tyre);
    }
    for (const Tyre& tyre : tyres_) record(tyre);
}

void WheelSolver::feelForGround(WheelCollider& wheel) {
    const Object& mount = wheel.object();
    const float reach = wheel.suspensionDistance + wheel.radius;
    const auto carries = [&](const PlacedCollider& ground) {
        return !ground.isTrigger() && ground.body() != body_ && simulation().layers.meet(mount.layer(), ground.layer());
    };
    const auto hit = simulation().index.castFirst({{mount.position(), -mount.up()}, 0, reach}, carries);
    // Ground that leans more than about 72 degrees from the wheel's axis counts as air.
    wheel.grounded_ = hit && glm::dot(hit->surface.normal, mount.up()) > steepestGround;
    if (!wheel.grounded_) {
        spinFreely(wheel);
        return;
    }

    const auto& [point, normal, distance] = hit->surface;
    wheel.contact_ = {point, normal};
    // With a radius of 0.33 and a travel of 0.15, the reach is 0.48. A hit at 0.40 compresses by
    // 0.08; one at 0.30 would give 0.18, is capped at 0.15 and leaves a bottoming gap of -0.03.
    wheel.compression_ = std::min(reach - distance, wheel.suspensionDistance);
    const Vec3 axle = mount.rotation() * angleAxis(wheel.steerAngle, worldUp) * worldRight;
    // Lies along the ground, whatever the body's tilt: an axle along +x on level ground gives +z.
    const Vec3 forward = normalized(glm::cross(axle, normal));
    const Vec3 gripPoint = point + mount.up() * wheel.forceAppPointDistance;
    tyres_.push_back({.wheel = &wheel,
                      .bottomingGap = distance - wheel.radius,
                      .spring = pushAt(point, normal),
                      .bumpStop = pushAt(point, normal),
                      .forward = pushAt(gripPoint, forward),
                      .sideways = pushAt(gripPoint, glm::cross(normal, forward))});
}

void WheelSolver::spinFreely(WheelCollider& wheel) {
    wheel.contact_ = {};
    wheel.compression_ = 0;
    wheel.spin_ += (wheel.motorTorque / wheelInertia - wheel.spin_ * freeSpinDamping) * physicsStep;
    // Braking ends at zero and cannot turn the wheel backwards.
    wheel.spin_ = moveTowards(wheel.spin_, 0, wheel.brakeTorque / wheelInertia * physicsStep);
}

void WheelSolver::support(Tyre& tyre) {
    const WheelCollider& wheel = *tyre.wheel;
    const WheelCollider::Spring& spring = wheel.suspensionSpring;
    // Wheels in the air are counted too, so the share does not jump when one lifts off.
    const float preload = body_->settings().mass() * -gravity.y / static_cast<float>(wheels_.size());
    const float force =
        preload + spring.strength * (wheel.compression_ - wheel.suspensionDistance * spring.targetPosition);
    // The spring is judged at the end of the step, when the speed will have changed its
    // compression, so strength acts as extra damping. With strength 12000, damper 900 and a step
    // of 0.02 s this is (900 + 240) * 0.02 = 22.8.
    const float resistance = (spring.damper + spring.strength * physicsStep) * physicsStep;
    const float missing = force * physicsStep - resistance * speedAlong(tyre.spring) - tyre.spring.impulse;
    // The impulse itself changes the speed and so the spring's demand, which the divisor allows
    // for. The total stays at zero or above because the ground cannot pull.
    give(tyre.spring, std::max(tyre.spring.impulse + missing / (1 + resistance * tyre.spring.mobility), 0.0f));

    // With travel left, the hub may close the gap within this step but go no further: 0.02 m in
    // 0.02 s allows -1 m/s. Beyond the end it is pushed out, at 0.5 m/s for a depth of 0.05 m.
    const float leastSpeed = tyre.bottomingGap > 0 ? -tyre.bottomingGap / physicsStep
                                                   : std::min(-tyre.bottomingGap * bumpRecovery, fastestBumpRecovery);
    give(tyre.bumpStop, std::max(impulseFor(tyre.bumpStop, leastSpeed), 0.0f));
}

void WheelSolver::hold(Tyre& tyre) {
    const WheelCollider& wheel = *tyre.wheel;
    const float load = tyre.spring.impulse + tyre.bumpStop.impulse;
    const float grip = load * wheel.grip;
    const float drive = wheel.motorTorque / wheel.radius * physicsStep;
    const float drag = std::abs(wheel.brakeTorque) / wheel.radius * physicsStep + load * wheel.rollingResistance;
    // Aims for standstill within what motor and drag allow, then within the grip. With drive 10
    // and drag 2, a car rolling fast forward gets 8; with no drive, up to 2 holds it still.
    give(tyre.forward, std::clamp(std::clamp(impulseFor(tyre.forward, 0), drive - drag, drive + drag), -grip, grip));

    // A negative stiffness counts as zero, as clamp() needs its bounds in order.
    const float sideGrip = grip * std::max(wheel.sidewaysStiffness, 0.0f);
    give(tyre.sideways, std::clamp(impulseFor(tyre.sideways, 0), -sideGrip, sideGrip));
}

void WheelSolver::record(const Tyre& tyre) const {
    WheelCollider& wheel = *tyre.wheel;
    const float grip = (tyre.spring.impulse + tyre.bumpStop.impulse) * wheel.grip;
    // A brake that outdoes the grip stops the wheel while the tyre slides on. Otherwise the wheel
    // turns with the ground: 10 m/s at a radius of 0.33 is about 30 radians a second.
    const bool locked = wheel.brakeTorque / wheel.radius * physicsStep > grip;
    wheel.spin_ = locked ? 0 : speedAlong(tyre.forward) / wheel.radius;
    wheel.contact_.sidewaysSlip = speedAlong(tyre.sideways);
}

WheelSolver::Push WheelSolver::pushAt(Vec3 point, Vec3 direction) const {
    const btRigidBody& body = body_->bullet();
    return {direction, point - fromBullet(body.getCenterOfMassPosition()),
            static_cast<float>(body.computeImpulseDenominator(toBullet(point), toBullet(direction)))};
}

float WheelSolver::speedAlong(const Push& push) const {
    return glm::dot(body_->velocity() + glm::cross(body_->spin(), push.arm), push.direction);
}

float WheelSolver::impulseFor(const Push& push, float speed) const {
    return push.impulse + (speed - speedAlong(push)) / push.mobility;
}

void WheelSolver::give(Push& push, float wholeImpulse) {
    // Only the difference is applied, since the body already carries the earlier part.
    body_->bullet().applyImpulse(toBullet(push.direction * (wholeImpulse - push.impulse)), toBullet(push.arm));
    push.impulse = wholeImpulse;
}

}  // namespace tocalune
