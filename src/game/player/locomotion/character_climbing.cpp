/*
 * Turns key and stick input into a climb along a gate found by a ray cast. Reading the input comes
 * first, then the attempt to start, then the climb itself. While it lasts the rigid body is
 * kinematic, and its place is worked out afresh each time from a fixed start point and two clamped
 * offsets, height and sideways, not from velocity. The climb ends near the bottom or the top, or
 * on the jump key, and physics takes the body back.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

constexpr float gateRayHeight = 1;   // metres above the body's middle
constexpr float endMargin = 0.1f;    // metres from the bottom or the top at which the climb ends
constexpr float keyDeadZone = 0.1f;  // of the horizontal axis, when the keys climb
constexpr float probeRadius = 0.9f;  // share of the capsule's, so that the gate itself is no obstacle

// The value is not rescaled past the dead zone: with a threshold of 0.5, a stick at 0.5 gives 0
// and one at 0.6 gives 0.6.
float beyond(float deadZone, float value) {
    return std::abs(value) > deadZone ? value : 0;
}

}  // namespace

void TessarkCharacterAIO::updateClimbing() {
    climbUpInput = input().keyPressed(climbUpKey_L);
    climbDownInput = input().keyPressed(climbDownKey_L);
    joystickVerticalInput = input().axis("Vertical");
    joystickHorizontalInput = input().axis("Horizontal");
    const bool byKey = climbUpInput || climbDownInput;
    const bool byStick = useJoystickForClimbing && std::abs(joystickVerticalInput) > joystickClimbThreshold;
    if (canClimbGates && (byKey || byStick)) TryStartClimbing();
    if (isClimbingGate) HandleGateClimbing();
}

// Only the first hit on the gate layer counts, so an object of that layer without the tag hides a
// gate behind it.
Ref<Object> TessarkCharacterAIO::gateAhead() const {
    const auto hit =
        rayCast({object().position() + worldUp * gateRayHeight, object().forward()}, gateDetectionRange, gateLayer);
    if (hit && hit->object().tag == gateTag) return hit->object();
    return {};
}

// Ground contact is not asked for here, though TryStartClimbing does ask for it.
bool TessarkCharacterAIO::CanInteractWithGate() const {
    return canClimbGates && !isClimbingGate && gateAhead();
}

void TessarkCharacterAIO::TryStartClimbing() {
    if (isClimbingGate || !currentGroundInfo.isInContactWithGround) return;
    if (const Ref<Object> gate = gateAhead()) StartClimbing(gate);
}

void TessarkCharacterAIO::StartClimbing(const Ref<Object>& gate) {
    isClimbingGate = true;
    currentGate = gate;
    // Both offsets are measured from this point until the climb ends.
    climbStartPosition = p_Rigidbody->position();
    currentClimbHeight = 0;
    currentHorizontalOffset = 0;
    // Kinematic, so that gravity and forces do not pull against the positions that moveAlongGate
    // sets.
    p_Rigidbody->setKinematic(true);
    // No ground test runs on the gate. Left standing, the last one would let a new climb begin in mid-air.
    currentGroundInfo.isInContactWithGround = false;
    if (const Ref<Animator> hands = handsAnimator()) hands->setFloat("StrafeVelocity", 0);
}

/// Sideways and up, each -1..1.
Vec2 TessarkCharacterAIO::climbInput() const {
    if (useJoystickForClimbing) {
        return {beyond(joystickClimbThreshold, joystickHorizontalInput),
                beyond(joystickClimbThreshold, joystickVerticalInput)};
    }
    // With both keys pressed, up wins.
    const float down = climbDownInput ? -1 : 0;
    return {beyond(keyDeadZone, MovInput.x), climbUpInput ? 1 : down};
}

void TessarkCharacterAIO::HandleGateClimbing() {
    const Vec2 push = climbInput();
    const bool moving = push != Vec2(0);
    // With a push of 1, a climbSpeed of 2 and a frame of 0.02 seconds, the height grows by 0.04
    // metres.
    currentClimbHeight = std::clamp(currentClimbHeight + push.y * climbSpeed * deltaTime(), 0.0f, maxClimbHeight);
    currentHorizontalOffset = std::clamp(currentHorizontalOffset + push.x * climbHorizontalSpeed * deltaTime(),
                                         -maxHorizontalMoveDistance, maxHorizontalMoveDistance);
    moveAlongGate();

    if (const Ref<Animator> hands = handsAnimator()) {
        hands->setFloat("StrafeVelocity", moving ? 1 : 0);
        if (moving) hands->setFloat("ForwardVelocity", 0);
    }
    if (enableMovementDebugging) {
        logDebug("Climbing - Height: {0}, Horizontal: {1}, Moving: {2}", currentClimbHeight, currentHorizontalOffset,
                 moving);
    }

    // The direction has to count as well as the height: a climb starts at height 0, within the
    // bottom margin, and would otherwise end at once.
    const bool atBottom = push.y < 0 && currentClimbHeight <= endMargin;
    const bool atTop = push.y > 0 && currentClimbHeight >= maxClimbHeight - endMargin;
    if (atBottom || atTop || input().keyPressed(jumpKey_L)) StopClimbing();
}

/// The body's right turns with the view, so the sideways part stops short of anything solid.
void TessarkCharacterAIO::moveAlongGate() {
    const Ray sideways{climbStartPosition + worldUp * currentClimbHeight,
                       currentHorizontalOffset < 0 ? -object().right() : object().right()};
    // The whole offset is swept from the start point, not just this frame's share. An offset of
    // -1.2 with a wall 0.7 along puts the body 0.7 to the left, while the offset itself keeps its
    // value.
    float reach = std::abs(currentHorizontalOffset);
    for (const RayHit& hit :
         sphereCastAll(sideways, capsule->radius() * probeRadius, reach, whatIsGround, Triggers::Ignore)) {
        // The body's own colliders are no obstacle to it.
        if (!hit.object().isWithin(object())) reach = std::min(reach, hit.distance);
    }
    object().setPosition(sideways.at(reach));
}

void TessarkCharacterAIO::StopClimbing() {
    isClimbingGate = false;
    currentGate = nullptr;
    p_Rigidbody->setKinematic(false);
    currentHorizontalOffset = 0;
    if (const Ref<Animator> hands = handsAnimator()) hands->setFloat("StrafeVelocity", 0);
    if (enableMovementDebugging) logDebug("Stopped climbing gate");
}

}  // namespace tocalune
