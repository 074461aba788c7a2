/*
 * Drives a vehicle partly by its wheels and partly by hand. Torque and brakes on the wheels set
 * the speed, but the turning and the righting are written straight into the body's angular
 * velocity, so neither depends on the tyres' grip. Each physics step reads the controls first,
 * since the methods after it work from the stored pedal, steering and skid.
 */
#include "content/scenes/zoo/motor_park/arcade_drive.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace tocalune {
namespace {

// Metres a second.
constexpr float reverseSpeed = 4;
constexpr float crawl = 0.5f;

// Metres a second squared.
constexpr float braking = 14;
constexpr float coasting = 5;
constexpr float scrambling = 3;  // with no wheel on the ground

// Per second.
constexpr float throttleResponse = 3;
constexpr float steeringResponse = 6;
constexpr float turnResponse = 12;
constexpr float rightingRate = 9;
constexpr float rightingResponse = 20;

constexpr float skidGrip = 0.72f;  // share of the usual
constexpr float skidTurn = 1.25f;  // times the usual

}  // namespace

void ArcadeDrive::onCreate() {
    body_ = object().get<RigidBody>();
    // Gathered just once, so the wheels have to be on the vehicle by now. power() divides by their
    // number, which must not be zero.
    wheels_ = object().getAllInChildren<WheelCollider>(Among::All);
}

void ArcadeDrive::onEnable() {
    steering_ = pedal_ = 0;
    body_->setVelocity({});
    body_->setAngularVelocity({});
}

float ArcadeDrive::speed() const {
    // Only the motion along the nose counts; sliding sideways adds nothing.
    return glm::dot(body_->velocity(), object().forward());
}

float ArcadeDrive::slide() const {
    float fastest = 0;
    for (const Ref<WheelCollider>& wheel : wheels_) {
        fastest = std::max(fastest, std::abs(wheel->groundContact().sidewaysSlip));
    }
    return fastest;
}

bool ArcadeDrive::grounded() const {
    return std::ranges::any_of(wheels_, [](const Ref<WheelCollider>& wheel) { return wheel->isGrounded(); });
}

void ArcadeDrive::onPhysicsStep() {
    readControls();
    power();
    steer();
    keepUpright();
}

void ArcadeDrive::readControls() {
    // A stick pushed into a corner is at full speed too, and a pedal counts whatever the steering thumb does.
    constexpr float stickGain = 1.5f;
    // A corner gives about 0.71 on each axis, and 0.71 * 1.5 is over 1, hence the clamp.
    pedal_ = std::clamp(input().rawAxis("Vertical") * stickGain, -1.0f, 1.0f);
    if (input().keyHeld(goKey)) pedal_ = 1;
    // Checked last, so it wins when both keys are held.
    if (input().keyHeld(backKey)) pedal_ = -1;
    // At 6 per second, full lock takes a sixth of a second from the middle.
    steering_ = moveTowards(steering_, input().rawAxis("Horizontal"), steeringResponse * physicsStep);
    skidding_ = input().keyHeld(skidKey);
}

void ArcadeDrive::power() {
    float push = 0;
    float brake = 0;
    if (pedal_ == 0) {
        brake = coasting;
    } else if (pedal_ * speed() < 0 && std::abs(speed()) > crawl) {
        // The pedal points against the motion. Below the crawl this case no longer holds, so a
        // held back pedal goes over from braking to reversing.
        brake = braking;
    } else {
        const float wanted = pedal_ * (pedal_ > 0 ? handling_.topSpeed : reverseSpeed);
        // The push fades as the wanted speed comes near. With a top speed of 9 and an acceleration
        // of 7, it is full up to 9 - 7 / 3, about 6.7, and then tapers off.
        push = std::clamp((wanted - speed()) * throttleResponse, -handling_.acceleration, handling_.acceleration);
    }

    const float massOnWheel = body_->mass() / static_cast<float>(wheels_.size());
    for (const Ref<WheelCollider>& wheel : wheels_) {
        // Force times radius, with the mass shared out, so the same handling gives the same
        // acceleration at any mass or number of wheels.
        wheel->motorTorque = push * massOnWheel * wheel->radius;
        wheel->brakeTorque = brake * massOnWheel * wheel->radius;
    }
    // So it gets off whatever it has run aground on.
    if (!grounded() && std::abs(speed()) < reverseSpeed) {
        body_->addForce(object().forward() * pedal_ * scrambling, ForceMode::Acceleration);
    }
}

void ArcadeDrive::steer() {
    const float turnRate = handling_.turnRate * (skidding_ ? skidTurn : 1);
    // One over the radius of the turn. By the default handling, 2 m/s would allow 1.2 m but is
    // held to 2.4, while 9 m/s needs 5.3 m, which keeps the turn at 1.7 radians a second.
    const float curvature = steering_ / std::max(handling_.tightestTurn, std::abs(speed()) / turnRate);
    // With its nose or tail against something, it swivels on the spot.
    const bool swivels = std::abs(speed()) < crawl && std::abs(pedal_ * steering_) > 0.2f;
    for (const Ref<WheelCollider>& wheel : wheels_) {
        const float ahead = wheel->object().localPosition().z;
        // Twice the distance ahead is the wheelbase when the rear wheels sit as far behind the
        // origin. Those stay straight.
        wheel->steerAngle = ahead > 0 ? toDegrees(std::atan(2 * ahead * curvature)) : 0;
        wheel->sidewaysStiffness = swivels ? 0 : (skidding_ ? skidGrip : 1);
    }

    // Sliding tyres cannot turn it, nor stop it turning.
    Vec3 spin = body_->angularVelocity();
    // Speed is negative in reverse, which turns the vehicle the other way, as in a real one.
    // Swivelling has hardly any speed to go by, so the pedal stands in for it.
    spin.y = lerp(spin.y, curvature * (swivels ? pedal_ * reverseSpeed : speed()), turnResponse * physicsStep);
    body_->setAngularVelocity(spin);
}

void ArcadeDrive::keepUpright() {
    Vec3 upright = worldUp;
    for (const Ref<WheelCollider>& wheel : wheels_) upright += 2.0f * wheel->groundContact().normal;
    const Quat turn = fromToRotation(object().up(), upright);
    // The vector part of a quaternion is the axis times the sine of half the angle, so twice that
    // is close to the angle itself when the tilt is small.
    const Vec3 righting = 2 * rightingRate * Vec3(turn.x, turn.y, turn.z);

    const Vec3 spin = body_->angularVelocity();
    // Only pitch and roll are replaced; the turn that steer() has just set is kept.
    body_->setAngularVelocity(lerp(horizontal(spin), horizontal(righting), rightingResponse * physicsStep) +
                              worldUp * spin.y);
}

}  // namespace tocalune
