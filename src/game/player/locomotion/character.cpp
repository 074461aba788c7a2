/*
 * Drives the character from input. Each frame reads the view, movement, stance and actions, and
 * leaves a direction in InputDir; the physics step then tests the ground and moves the body by
 * that direction. Pausing stops both paths and clears the input they share. Using things goes
 * through a sphere cast, while collecting happens on entering a trigger.
 */
#include "game/player/locomotion/character.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/interaction/interaction.h"
#include "game/player/player_controller.h"

namespace tocalune {
namespace {

constexpr float interactRadius = 0.25f;  // metres

PhysicsMaterialPtr makeSurface(std::string name, float friction, Combine frictionCombine, Combine bounceCombine) {
    return std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = std::move(name),
                                                             .dynamicFriction = friction,
                                                             .staticFriction = friction,
                                                             .frictionCombine = frictionCombine,
                                                             .bounceCombine = bounceCombine});
}

}  // namespace

void TessarkCharacterAIO::onStart() {
    maxCameraDistInternal = maxCameraDistance;
    initialCameraFOV = playerCamera->fieldOfView;
    internalEyeHeight = standingEyeHeight;
    if (lockAndHideMouse) input().cursor = {.locked = true, .visible = false};
    if (autoGenerateCrosshair || drawPrimitiveUI) buildOverlay();

    p_Rigidbody = object().get<RigidBody>();
    capsule = object().get<CapsuleCollider>();
    standingHeight = capsule->height();
    // Combined by minimum, 0 stays 0 against a rough floor; combined by maximum, the 1 below holds
    // even on a slippery one.
    _ZeroFriction = makeSurface("Zero_Friction", 0, Combine::Minimum, Combine::Minimum);
    _MaxFriction = makeSurface("Max_Friction", 1, Combine::Maximum, Combine::Average);
    currentStaminaLevel = Stamina;
    currentSurvivalStats = defaultSurvivalStats;
}

void TessarkCharacterAIO::onUpdate() {
    // A key pressed while time stands still must not act when it runs again.
    if (controllerPaused || timeScale() == 0) return;

    if (enableCameraControl) updateView();
    // Follows the view update, because the direction is built from the camera's yaw or the body's
    // heading.
    readMovement();
    updateStance();
    // With holdJump, a jump is asked for in each frame the key is down, otherwise only when it is
    // pressed.
    if (canJump && (holdJump ? input().keyHeld(jumpKey_L) : input().keyPressed(jumpKey_L))) Jump(jumpPower);
    updateClimbing();

    updateStamina();
    updateFootsteps();
    updateSurvivalStats();
    updateMeters();
    if (input().keyPressed(interactKey_L)) interact();
    if (!inFirstPerson() && _3rdPersonCharacterAnimator) animateBody();
}

void TessarkCharacterAIO::onPhysicsStep() {
    if (controllerPaused || !enableMovementControl || isClimbingGate) return;
    testGround();
    MovePlayer(InputDir, currentGroundSpeed());
    if (isSliding()) slide();
}

void TessarkCharacterAIO::readMovement() {
    MovInput = {input().rawAxis("Horizontal"), input().rawAxis("Vertical")};
    if (inFirstPerson()) {
        // Outside the Traditional mode the horizontal axis does not move the character sideways in
        // first person.
        const float strafe = viewInputMethods == ViewInputModes::Traditional ? MovInput.x : 0;
        // Both axes at 1 would give a length of about 1.41, so the clamp keeps diagonal walking
        // from being faster.
        InputDir = clampLength(object().forward() * MovInput.y + object().right() * strafe, 1);
        return;
    }
    // The most an axis may change in this frame: a filtering of 10 and a frame of 0.02 seconds
    // allow 0.2, so full tilt takes five frames.
    const float step = inputResponseFiltering * deltaTime();
    MovInput_Smoothed = {moveTowards(MovInput_Smoothed.x, MovInput.x, step),
                         moveTowards(MovInput_Smoothed.y, MovInput.y, step)};
    // Only the yaw is taken, so a camera that looks down does not steer the character into the
    // ground.
    const Quat viewYaw = euler(0, playerCamera->object().worldEuler().y, 0);
    InputDir = clampLength(viewYaw * Vec3(MovInput_Smoothed.x, 0, MovInput_Smoothed.y), 1);
}

void TessarkCharacterAIO::PausePlayer(PauseModes mode) {
    controllerPaused = true;
    p_Rigidbody->setVelocity({});
    if (mode == PauseModes::MakeKinematic) p_Rigidbody->setKinematic(true);
    if (mode == PauseModes::FreezeInPlace) p_Rigidbody->freeze(Freeze::Everything);
    // The smoothed values and the direction go too, or the first physics step after the pause
    // could still move by the old input.
    MovInput = MovInput_Smoothed = {};
    InputDir = _2DVelocity = {};
    // Keeps a body that is neither kinematic nor frozen from sliding away during the pause.
    capsule->material = _MaxFriction;
}

void TessarkCharacterAIO::UnpausePlayer(float delay) {
    if (delay > 0) {
        // The controller stays paused until the delay is over; a delay of 0 or less resumes within
        // this call.
        callAfter(delay, &TessarkCharacterAIO::resume);
    } else {
        resume();
    }
}

void TessarkCharacterAIO::resume() {
    controllerPaused = false;
    // Undoes both kinds of pause, since the mode was not stored. Rotation stays frozen, so physics
    // cannot tip the character over.
    p_Rigidbody->freeze(Freeze::Rotation).setKinematic(false);
}

Ref<Object> TessarkCharacterAIO::interactableInReach() const {
    const Object& eye = inFirstPerson() ? playerCamera->object() : object();
    const auto hit =
        sphereCast({eye.position(), eye.forward()}, interactRadius, interactRange, interactableLayer, Triggers::Ignore);
    // Only the first thing hit counts, so an object on the layer that cannot be used hides one
    // behind it.
    if (hit && hit->object().get<IInteractable>()) return hit->object();
    return {};
}

void TessarkCharacterAIO::interact() {
    // The component needs no check here, because interactableInReach returns only objects that
    // have it.
    if (const Ref<Object> target = interactableInReach()) target->get<IInteractable>()->Interact();
}

void TessarkCharacterAIO::onTriggerEnter(Collider& other) {
    if (auto* collectable = other.object().get<ICollectable>()) collectable->Collect();
}

void TessarkCharacterAIO::animateBody() {
    Animator& animator = *_3rdPersonCharacterAnimator;
    // Half the height below the origin: a capsule of 1.8 metres puts the model at -0.9, and it
    // follows when the height changes.
    if (stickRendererToCapsuleBottom) animator.object().setLocalPosition(worldUp * (-capsule->height() / 2));

    const auto writeFloat = [&animator](const std::string& name, float value) {
        // An empty name switches that parameter off, for animators that do not have it.
        if (!name.empty()) animator.setFloat(name, value);
    };
    const auto writeBool = [&animator](const std::string& name, bool value) {
        if (!name.empty()) animator.setBool(name, value);
    };
    writeFloat(a_velocity, glm::length(p_Rigidbody->velocity()));
    writeFloat(a_2DVelocity, glm::length(_2DVelocity));
    writeBool(a_Grounded, currentGroundInfo.isInContactWithGround);
    writeBool(a_Idle, isIdle);
    writeBool(a_Jumped, Jumped);
    writeBool(a_Sliding, isSliding());
    writeBool(a_Sprinting, isSprinting());
    writeBool(a_Crouching, isCrouching());
    writeBool(a_Climbing, isClimbingGate);
}

Ref<Animator> TessarkCharacterAIO::handsAnimator() {
    // Null without a player controller, so callers have to check the result.
    return PlayerController::Instance ? PlayerController::Instance->handsAnimator : nullptr;
}

}  // namespace tocalune
