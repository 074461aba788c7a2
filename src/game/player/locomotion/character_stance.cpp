/*
 * Chooses between sliding, crouching, sprinting and walking, in that order, then eases the capsule
 * and the eye height towards the stance that follows. The current speed profile is also the memory
 * of the toggles and of a running slide, so the choice is made in full before it is overwritten.
 * Updating twice in one frame would flip a toggle twice.
 */
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

constexpr float headroomRadius = 0.9f;  // share of the capsule's, so that a wall beside it is no ceiling

/// Whether a key asks for a state: while it is held or, as a toggle, from one press to the next.
bool keyAsks(Key key, bool toggles, bool inState) {
    // As a toggle, a press inverts the state and no press keeps it.
    return toggles ? inState != input().keyPressed(key) : input().keyHeld(key);
}

}  // namespace

void TessarkCharacterAIO::updateStance() {
    const GroundSpeedProfiles wanted = wantedProfile();
    if (wanted == GroundSpeedProfiles::Sliding && !isSliding()) {
        // The start of the slide, from which keepsSliding measures the distance.
        cachedPosPreSlide = object().position();
        capsule->material = _ZeroFriction;
    }
    currentGroundMovementSpeed = wanted;
    // A slide takes the crouching stance too, so isCrouching alone does not tell the two apart.
    currentStance = isSliding() || wanted == GroundSpeedProfiles::Crouching ? Stances::Crouching : Stances::Standing;
    fitCapsuleToStance();
}

GroundSpeedProfiles TessarkCharacterAIO::wantedProfile() const {
    // The profile is frozen for the length of a climb.
    if (isClimbingGate) return currentGroundMovementSpeed;
    const bool beginsSlide = canSlide && exerting() && hasFooting() && input().keyPressed(slideKey_L);
    if (isSliding() ? keepsSliding() : beginsSlide) return GroundSpeedProfiles::Sliding;
    // A slide or crouch that ends under a low ceiling goes on as a crouch until there is room to
    // stand.
    if (wantsToCrouch() || (isCrouching() && !hasHeadroom())) return GroundSpeedProfiles::Crouching;
    return wantsToSprint() ? GroundSpeedProfiles::Sprinting : GroundSpeedProfiles::Walking;
}

bool TessarkCharacterAIO::wantsToCrouch() const {
    if (crouchOverride) return true;
    // The profile is asked, not the stance, since a slide would otherwise pass for a toggled
    // crouch.
    const bool crouched = currentGroundMovementSpeed == GroundSpeedProfiles::Crouching;
    const bool sprintsOff = toggleCrouch && input().keyPressed(sprintKey_L);
    return canCrouch && !sprintsOff && keyAsks(crouchKey_L, toggleCrouch, crouched);
}

bool TessarkCharacterAIO::wantsToSprint() const {
    if (sprintOverride) return true;
    // Starting needs more than the minimum, while a sprint under way lasts until nothing is left.
    // This keeps it from flickering on and off around one level.
    if (usesStamina() && currentStaminaLevel <= (isSprinting() ? 0 : s_minimumStaminaToSprint)) return false;
    if (currentSurvivalStats.isStarving || currentSurvivalStats.isDehydrated) return false;
    return canSprint && keyAsks(sprintKey_L, toggleSprint, isSprinting());
}

bool TessarkCharacterAIO::keepsSliding() const {
    // On a slope of 1 degree or more the distance is not limited, only the speed and the key.
    const bool onTheFlat = currentGroundInfo.groundAngle < 1;
    const bool tooFar = onTheFlat && glm::distance(object().position(), cachedPosPreSlide) > maxFlatSlideDistance;
    return input().keyHeld(slideKey_L) && !tooFar && glm::length(_2DVelocity) > crouchingSpeed / speedSettingScale;
}

bool TessarkCharacterAIO::hasHeadroom() const {
    const float radius = capsule->radius() * headroomRadius;
    // The sphere's top ends at standing height above the feet. Standing 2, crouched 0.8 and a
    // sphere of 0.45 give 2 - 0.4 - 0.45 = 1.15 metres.
    const float reach = standingHeight - capsule->height() / 2 - radius;
    return !sphereCast({p_Rigidbody->position(), worldUp}, radius, reach, whatIsGround, Triggers::Ignore);
}

void TessarkCharacterAIO::fitCapsuleToStance() {
    const float step = (isSliding() ? slidingTransitionSpeed : stanceTransitionSpeed) * deltaTime();
    // The eyes move at half the rate, as the body's middle shifts by half of any change in height.
    internalEyeHeight =
        moveTowards(internalEyeHeight, isCrouching() ? crouchingEyeHeight : standingEyeHeight, step / 2);

    const float height = moveTowards(capsule->height(), isCrouching() ? crouchingHeight : standingHeight, step);
    const float growth = height - capsule->height();
    if (growth == 0) return;
    capsule->setHeight(height);
    // The feet stay where they are.
    p_Rigidbody->movePosition(p_Rigidbody->position() + worldUp * (growth / 2));
}

void TessarkCharacterAIO::slide() {
    // A setting of 150 slows the body by 3 metres a second each second, whatever its mass.
    p_Rigidbody->addForce(-normalized(_2DVelocity) * (slidingDeceleration / speedSettingScale),
                          ForceMode::Acceleration);
}

}  // namespace tocalune
