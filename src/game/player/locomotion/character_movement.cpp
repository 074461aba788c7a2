/*
 * Drives the rigid body over ground, up steps and through the air. The ground test fills
 * currentGroundInfo, and moving and jumping decide by what it last found, so it should run before
 * them in a physics step. A jump sets Jumped, which holds off ground movement and further jumps by
 * key until the landing test clears it. That test waits out a short blanking time, or the ground
 * just left would count as a landing.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

constexpr float jumpBlanking = 0.1f;        // seconds after a jump in which it can neither jump nor land
constexpr float jumpPowerScale = 10;        // jump power for each unit of impulse
constexpr float jumpStaminaReserve = 1.2f;  // times what a jump costs
constexpr float sweepClearance = 0.001f;    // metres, so that the sweep misses a wall that the capsule touches
constexpr float contactReach = 0.25f;       // metres below the feet
constexpr float landingReach = 0.1f;        // metres below the feet
constexpr float landingSkin = 0.05f;        // metres below the feet
constexpr float stairReach = 0.1f;          // metres ahead of the capsule
constexpr float stairToe = 0.03f;           // metres; anything lower is simply walked over
constexpr float groundPull = 1;             // metres a second, downward, that keep it on a falling slope
// The limit is for each physics step, so a shorter step makes for quicker acceleration.
constexpr float velocityChangePerStep = 1;  // metres a second
constexpr float airAcceleration = 5;        // times the walking speed, each second
constexpr float fastestPushedFall = 1.5f;   // seconds of gravity
constexpr float handsDamping = 0.1f;        // seconds

std::optional<RayHit> castDown(Vec3 from, float distance, LayerMask ground) {
    return rayCast({from, -worldUp}, distance, ground, Triggers::Ignore);
}

// The material is null when the object that was hit has no mesh renderer.
void noteSurface(GroundInfo& ground, const RayHit& hit) {
    const Ref<MeshRenderer> renderer = hit.object().get<MeshRenderer>();
    ground.groundTag = hit.object().tag;
    ground.groundLayer = hit.object().layer();
    ground.groundMaterial = renderer ? renderer->material : nullptr;
    ground.groundPhysicMaterial = hit.collider->material;
}

}  // namespace

void TessarkCharacterAIO::DoJump(float power) {
    if (justJumped() || isCrouching() || isClimbingGate) return;

    Jumped = true;
    // Dropping the vertical speed first gives the same take-off whether the body was rising or
    // falling.
    p_Rigidbody->setVelocity(horizontal(p_Rigidbody->velocity()));
    // A power of 40 becomes an impulse of 4, so a heavier body jumps lower.
    p_Rigidbody->addForce(worldUp * (power / jumpPowerScale), ForceMode::Impulse);
    if (usesStamina() && jumpingDepletesStamina) {
        currentStaminaLevel = std::clamp(currentStaminaLevel - s_JumpStaminaDepletion, 0.0f, Stamina);
    }
    // Without friction the body does not cling to a wall that it is steered against.
    capsule->material = _ZeroFriction;
    jumpBlankingPeriod = gameTime();
}

void TessarkCharacterAIO::Jump(float power) {
    // At a cost of 5, a level of 6 or less is too tired, so a jump by this way leaves more than 1.
    const bool tooTired =
        usesStamina() && jumpingDepletesStamina && currentStaminaLevel <= s_JumpStaminaDepletion * jumpStaminaReserve;
    if (hasFooting() && !tooTired) DoJump(power);
}

bool TessarkCharacterAIO::justJumped() const {
    return jumpBlankingPeriod && gameTime() <= *jumpBlankingPeriod + jumpBlanking;
}

// Jumped has to be clear, because the ray still reaches the ground for a moment after take-off.
bool TessarkCharacterAIO::hasFooting() const {
    return currentGroundInfo.isInContactWithGround && currentGroundInfo.groundAngle < hardSlopeLimit && !Jumped;
}

// Two probes answer different questions. The wide sweep decides between ground and air movement,
// and the thin ray from the middle decides whether the body can jump or start to climb. On the
// edge of a ledge the sweep can find ground while the ray misses it.
void TessarkCharacterAIO::testGround() {
    const Vec3 middle = p_Rigidbody->position();
    const float halfHeight = capsule->height() / 2;
    // A capsule crouched into a ball would begin the sweep inside the ground, and miss it.
    const float lift = std::max(0.0f, capsule->radius() + landingSkin - halfHeight);
    // The sphere's centre stops half a radius above the feet, so its underside reaches about half
    // a radius below them. With a radius of 0.5 and a height of 0.8 the lift is 0.5 + 0.05 - 0.4 =
    // 0.15 metres; at a height of 2 it is 0.
    const std::vector<RayHit> swept =
        sphereCastAll({middle + worldUp * lift, -worldUp}, capsule->radius() - sweepClearance,
                      lift + halfHeight - capsule->radius() / 2, whatIsGround, Triggers::Ignore);
    const std::optional<RayHit> below = castDown(middle, halfHeight + contactReach, whatIsGround);

    GroundInfo& ground = currentGroundInfo;
    ground.isGettingGroundInfo = !swept.empty();
    ground.isInContactWithGround = below.has_value();
    ground.groundAngle_Raw = below ? angleBetween(below->normal, worldUp) : 0;
    if (Jumped && !justJumped()) testLanding();

    // With nothing swept, the last normal, angle and multiplier stay as they were, and moveInAir
    // goes on using that multiplier.
    if (ground.isGettingGroundInfo) {
        Vec3 normals;
        for (const RayHit& hit : swept) normals += hit.normal;
        ground.groundNormal_Averaged = normalized(normals);
        ground.groundAngle = angleBetween(ground.groundNormal_Averaged, worldUp);
        // With an influence of 1, a slope of 45 degrees gives 0.5. The angle is capped at
        // hardSlopeLimit, so a steeper one lowers it no further.
        ground.groundAngleMultiplier_Inverse_persistent =
            clamp01(1 - slopeInfluenceOnSpeed * std::min(ground.groundAngle_Raw, hardSlopeLimit) / 90);
        // The surface under the middle is preferred to one touched at the rim.
        noteSurface(ground, below ? *below : swept.front());
    }
}

void TessarkCharacterAIO::testLanding() {
    const Vec3 middle = p_Rigidbody->position();
    const float halfHeight = capsule->height() / 2;
    // The sphere's centre lies landingSkin lower than the centre of the capsule's round end, so it
    // reaches 0.05 metres below the feet. It finds ground at the rim that the ray misses, but also
    // the body itself, which isGround leaves out.
    const Vec3 sole = middle - worldUp * (halfHeight - (capsule->radius() - landingSkin));
    const auto isGround = [this](const Ref<Collider>& touched) { return !touched->object().isWithin(object()); };
    if (castDown(middle, halfHeight + landingReach, whatIsGround) ||
        std::ranges::any_of(overlapSphere(sole, capsule->radius(), whatIsGround, Triggers::Ignore), isGround)) {
        Jumped = false;
    }
}

/// The rise of a step right ahead that is low enough to walk up.
std::optional<float> TessarkCharacterAIO::stairAhead() const {
    // An idle body has no direction to look in.
    if (isIdle) return {};
    const Vec3 ahead = normalized(InputDir);
    const Vec3 feet = p_Rigidbody->position() - worldUp * (capsule->height() / 2);
    const auto riser =
        rayCast({feet + worldUp * stairToe, ahead}, capsule->radius() + stairReach, whatIsGround, Triggers::Ignore);
    // A face less steep than hardSlopeLimit is a ramp, which needs no lifting.
    if (!riser || angleBetween(riser->normal, worldUp) < hardSlopeLimit) return {};

    // The ray down starts just behind the riser's face, maxStairRise above the point that was hit.
    // With the defaults that is 0.28 metres above the feet, and it ends at 0.03, so a higher tread
    // is not found.
    const Vec3 overTread = riser->point + ahead * stairToe + worldUp * maxStairRise;
    const auto tread = castDown(overTread, maxStairRise, whatIsGround);
    if (!tread) return {};
    return tread->point.y - feet.y;
}

float TessarkCharacterAIO::currentGroundSpeed() const {
    switch (currentGroundMovementSpeed) {
        case GroundSpeedProfiles::Crouching: return crouchingSpeed;
        case GroundSpeedProfiles::Walking: return walkingSpeed;
        // Sprinting and sliding share this speed.
        default: return sprintingSpeed;
    }
}

void TessarkCharacterAIO::MovePlayer(Vec3 Direction, float Speed) {
    // isIdle and _2DVelocity are set first because stairAhead, moveOnGround and moveInAir read
    // them.
    isIdle = glm::length(Direction) <= tinyLength;
    _2DVelocity = horizontal(p_Rigidbody->velocity());
    if (const Ref<Animator> hands = handsAnimator()) {
        hands->setFloat("ForwardVelocity", std::min(glm::length(Direction), 1.0f), handsDamping);
    }

    const std::optional<float> stairRise = stairAhead();
    currentGroundInfo.potentialStair = stairRise.has_value();
    if (!currentGroundInfo.isGettingGroundInfo) {
        moveInAir(Direction);
    } else if (!Jumped && !isSliding()) {
        if (stairRise) p_Rigidbody->movePosition(p_Rigidbody->position() + worldUp * std::min(*stairRise, stepUpSpeed));
        moveOnGround(Direction, Speed);
    }
}

void TessarkCharacterAIO::moveOnGround(Vec3 direction, float speed) {
    const GroundInfo& ground = currentGroundInfo;
    const Vec3 velocity = p_Rigidbody->velocity();
    // Either angle being too steep stops the drive, and the body is left to gravity.
    if (!isIdle && ground.groundAngle < hardSlopeLimit && ground.groundAngle_Raw < hardSlopeLimit) {
        // The pull is added after the limit, or it would eat into the top speed.
        const Vec3 target = clampLength(direction * speed * physicsStep, speed / speedSettingScale);
        p_Rigidbody->setVelocity(moveTowards(velocity, target - worldUp * groundPull, velocityChangePerStep));
    } else if (isIdle && glm::length(velocity) > tinyLength) {
        // gravity.y is negative, so at rest the vertical term is positive and the force, being
        // negated, presses the body onto the ground.
        const float vertical = ground.isInContactWithGround ? velocity.y - gravity.y : 0;
        p_Rigidbody->addForce(-Vec3(velocity.x, vertical, velocity.z) * decelerationSpeed * physicsStep);
    }
    // Full friction holds an idle body on a slope; none lets a moving one slip along walls.
    capsule->material = isIdle ? _MaxFriction : _ZeroFriction;
}

void TessarkCharacterAIO::moveInAir(Vec3 direction) {
    const float control = airControlFactor * currentGroundInfo.groundAngleMultiplier_Inverse_persistent;
    const Vec3 steering = direction * walkingSpeed * physicsStep * control * airAcceleration;
    // The limit is the walking speed even after a sprint: 5.2 metres a second becomes 2.8 in the
    // air.
    const Vec3 across = clampLength(_2DVelocity + steering * physicsStep, walkingSpeed / speedSettingScale);

    float rise = p_Rigidbody->velocity().y;
    if (jumpEnhancements && !currentGroundInfo.potentialStair) {
        // If gravity.y is -10, the extra pull stops once the fall reaches 15 metres a second.
        if (rise < 0 && rise > gravity.y * fastestPushedFall) {
            rise += gravity.y * decentMultiplier * physicsStep;
        } else if (rise > 0 && !input().keyHeld(jumpKey_L)) {
            rise += gravity.y * (tapJumpMultiplier - 1) * physicsStep;
        }
    }
    p_Rigidbody->setVelocity(across + worldUp * rise);
}

}  // namespace tocalune
