#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/key.h"
#include "engine/ui/sprite.h"
#include "game/player/locomotion/character_types.h"

namespace tocalune {

class Animator;
class Camera;
class CapsuleCollider;
class Image;
class RigidBody;

inline namespace TessarkCharacter {

/// The player's body: a capsule that walks, looks, jumps and climbs by the touch layer's axes and keys. Its object
/// carries a rigid body and a capsule collider centred on it, and the camera is a child.
class TessarkCharacterAIO : public Behaviour {
public:
    bool controllerPaused = false;

    void PausePlayer(PauseModes mode);
    void UnpausePlayer(float delay = 0);

    // The view

    Ref<Camera> playerCamera;
    bool enableCameraControl = true;
    bool lockAndHideMouse = true;
    bool autoGenerateCrosshair = true;
    bool showCrosshairIn3rdPerson = false;
    bool drawPrimitiveUI = false;  ///< meters for stamina and the survival stats
    Sprite crosshairSprite;
    PerspectiveModes cameraPerspective = PerspectiveModes::_1stPerson;
    bool automaticallySwitchPerspective = true;  ///< by the scroll wheel
    Key perspectiveSwitchingKey_L = Key::None;
    MouseInputInversionModes mouseInputInversion = MouseInputInversionModes::None;
    float Sensitivity = 8;              ///< degrees for each unit of the look axes
    float rotationWeight = 4;           ///< hundredths of a second that the view lags
    float verticalRotationRange = 170;  ///< degrees
    float standingEyeHeight = 0.8f;     ///< metres above the body's middle
    float crouchingEyeHeight = 0.25f;   ///< metres above the body's middle
    ViewInputModes viewInputMethods = ViewInputModes::Traditional;
    float FOVKickAmount = 10;  ///< degrees at twice the walking speed
    float FOVSensitivityMultiplier = 0.74f;

    bool enableHeadbob = true;
    float headbobSpeed = 0.5f;
    float headbobPower = 0.25f;
    float ZTilt = 3;

    // The third-person view

    bool rotateCharacterToCameraForward = false;
    float maxCameraDistance = 8;                           ///< metres
    LayerMask cameraObstructionIgnore = LayerMask::all();  ///< the layers that pull the camera in
    float cameraZoomSensitivity = 5;
    float bodyCatchupSpeed = 2.5f;
    float inputResponseFiltering = 2.5f;

    // Moving. A speed setting is 50 times the top speed in metres a second.

    bool enableMovementControl = true;
    float walkingSpeed = 140;
    float sprintingSpeed = 260;
    float crouchingSpeed = 45;
    float decelerationSpeed = 240;
    Key sprintKey_L = Key::LeftShift;
    Key crouchKey_L = Key::LeftControl;
    Key slideKey_L = Key::V;
    bool canSprint = true;
    bool toggleSprint = false;
    bool sprintOverride = false;  ///< sprints without the key
    bool canCrouch = true;
    bool toggleCrouch = false;
    bool crouchOverride = false;  ///< crouches without the key
    float stanceTransitionSpeed = 5;
    float crouchingHeight = 0.8f;  ///< metres
    LayerMask whatIsGround = LayerMask::all();
    float hardSlopeLimit = 70;  ///< degrees
    float slopeInfluenceOnSpeed = 1;
    float maxStairRise = 0.25f;  ///< metres
    float stepUpSpeed = 0.2f;    ///< metres a physics step

    bool canSlide = true;
    float slidingDeceleration = 150;
    float slidingTransitionSpeed = 4;
    float maxFlatSlideDistance = 10;  ///< metres

    GroundSpeedProfiles currentGroundMovementSpeed = GroundSpeedProfiles::Walking;
    Stances currentStance = Stances::Standing;
    GroundInfo currentGroundInfo;
    bool isIdle = true;

    bool isSprinting() const { return currentGroundMovementSpeed == GroundSpeedProfiles::Sprinting; }
    bool isSliding() const { return currentGroundMovementSpeed == GroundSpeedProfiles::Sliding; }
    bool isCrouching() const { return currentStance == Stances::Crouching; }

    // Jumping

    bool canJump = true;
    bool holdJump = false;         ///< holding the key jumps again and again
    bool jumpEnhancements = true;  ///< extra gravity on the way down, and after a short press
    Key jumpKey_L = Key::Space;
    float jumpPower = 40;  ///< ten times the impulse
    float airControlFactor = 1;
    float decentMultiplier = 2.5f;
    float tapJumpMultiplier = 2.1f;

    bool Jumped = false;  ///< until it has landed

    /// Jumps whether or not there is ground to jump from.
    void DoJump(float power);
    /// Jumps only from ground that is not too steep, and with stamina to spare.
    void Jump(float power);
    /// Whether it stands on ground that it could jump from.
    bool hasFooting() const;

    // Climbing

    bool canClimbGates = true;
    float climbSpeed = 2;          ///< metres a second
    float gateDetectionRange = 0;  ///< metres
    LayerMask gateLayer{Layer::Default};
    std::string gateTag = "ClimbableGate";
    float maxClimbHeight = 1;  ///< metres above the start
    float joystickClimbThreshold = 0.5f;
    bool useJoystickForClimbing = true;
    float climbHorizontalSpeed = 2;          ///< metres a second
    float maxHorizontalMoveDistance = 1.5f;  ///< metres each way from the start
    Key climbUpKey_L = Key::E;
    Key climbDownKey_L = Key::Q;

    bool isClimbingGate = false;
    Ref<Object> currentGate;
    Vec3 climbStartPosition;
    bool climbUpInput = false;  ///< the climb keys, pressed this frame
    bool climbDownInput = false;
    float joystickVerticalInput = 0;  ///< the touch layer's axes, this frame
    float joystickHorizontalInput = 0;
    float currentClimbHeight = 0;
    float currentHorizontalOffset = 0;

    bool CanInteractWithGate() const;
    void TryStartClimbing();
    void StartClimbing(const Ref<Object>& gate);
    void HandleGateClimbing();
    void StopClimbing();

    // Stamina and the survival stats

    bool enableStaminaSystem = true;
    bool jumpingDepletesStamina = true;
    bool ignoreStamina = false;
    float Stamina = 50;
    float s_minimumStaminaToSprint = 5;
    float s_depletionSpeed = 2;        ///< a second
    float s_regenerationSpeed = 1.2f;  ///< a second
    float s_JumpStaminaDepletion = 5;

    bool enableSurvivalStats = true;
    SurvivalStats defaultSurvivalStats;
    float statTickRate = 6;                ///< ticks a minute
    float hungerDepletionRate = 0.06f;     ///< a tick
    float hydrationDepletionRate = 0.14f;  ///< a tick

    float currentStaminaLevel = 0;
    SurvivalStats currentSurvivalStats;

    // Footsteps

    bool enableFootstepSounds = true;
    FootstepTriggeringMode footstepTriggeringMode = FootstepTriggeringMode::calculatedTiming;
    float stepTiming = 0.15f;  ///< a tenth of a stride, in metres
    std::vector<GroundMaterialProfile> footstepSoundSet;

    void playFootstep();

    // Interaction

    Key interactKey_L = Key::E;
    float interactRange = 4;  ///< metres
    LayerMask interactableLayer = LayerMask::all();

    /// The object with an IInteractable that is aimed at and within reach, if any.
    Ref<Object> interactableInReach() const;
    void interact();

    // The body's own animators, driven in third person. A parameter with an empty name is not written.

    Ref<Animator> _1stPersonCharacterAnimator;
    Ref<Animator> _3rdPersonCharacterAnimator;
    std::string a_velocity;
    std::string a_2DVelocity;
    std::string a_Grounded;
    std::string a_Idle;
    std::string a_Jumped;
    std::string a_Sliding;
    std::string a_Sprinting;
    std::string a_Crouching;
    std::string a_Climbing;
    bool stickRendererToCapsuleBottom = true;

    bool enableMovementDebugging = false;  ///< logs the climbing

    // Nothing reads these.
    bool enableGroundingDebugging = false;
    bool enableMouseAndCameraDebugging = false;
    bool enableVaultDebugging = false;

private:
    static constexpr float speedSettingScale = 50;

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;

    void readMovement();
    void resume();
    void animateBody();
    static Ref<Animator> handsAnimator();

    // character_view.cpp
    bool inFirstPerson() const { return cameraPerspective == PerspectiveModes::_1stPerson; }
    void updateView();
    void switchPerspectiveOnRequest();
    void enterPerspective();
    Vec2 takeLookTurn();
    float pitchAfter(float turn) const;
    void viewInFirstPerson(Vec2 turn);
    void viewInThirdPerson(Vec2 turn);
    void bobHead();
    void kickFieldOfView();

    // character_movement.cpp
    bool justJumped() const;
    void testGround();
    void testLanding();
    void MovePlayer(Vec3 Direction, float Speed);
    void moveOnGround(Vec3 direction, float speed);
    void moveInAir(Vec3 direction);
    std::optional<float> stairAhead() const;
    float currentGroundSpeed() const;

    // character_stance.cpp
    void updateStance();
    GroundSpeedProfiles wantedProfile() const;
    bool wantsToCrouch() const;
    bool wantsToSprint() const;
    bool keepsSliding() const;
    bool hasHeadroom() const;
    void fitCapsuleToStance();
    void slide();

    // character_climbing.cpp
    void updateClimbing();
    Ref<Object> gateAhead() const;
    Vec2 climbInput() const;
    void moveAlongGate();

    // character_vitals.cpp
    bool usesStamina() const { return enableStaminaSystem && !ignoreStamina; }
    bool exerting() const { return isSprinting() && !isIdle && !isClimbingGate; }
    bool treading() const;
    void updateStamina();
    void updateSurvivalStats();
    void updateFootsteps();

    // character_overlay.cpp
    void buildOverlay();
    void updateMeters();

    Ref<RigidBody> p_Rigidbody;
    Ref<CapsuleCollider> capsule;
    PhysicsMaterialPtr _ZeroFriction;
    PhysicsMaterialPtr _MaxFriction;
    float standingHeight = 0;
    Vec2 MovInput;
    Vec2 MovInput_Smoothed;
    Vec3 InputDir;                            ///< in the world, no longer than 1
    Vec3 _2DVelocity;                         ///< without its height
    std::optional<float> jumpBlankingPeriod;  ///< the time of the last jump
    Vec3 cachedPosPreSlide;

    std::optional<PerspectiveModes> shownPerspective_;
    Vec2 pendingTurn_;  ///< degrees of yaw and pitch that the view has yet to follow
    float internalEyeHeight = 0;
    float initialCameraFOV = 0;
    float maxCameraDistInternal = 0;
    Vec3 headbobOffset_;  ///< sideways, up, and roll in degrees
    float headbobCyclePosition = 0;
    float headbobWarmUp = 0;

    float StepCycle = 0;  ///< metres since the last footstep
    float StatTickTimer = 0;

    Ref<Image> crosshairImg;
    Ref<Image> stamMeter;
    std::vector<Ref<Image>> statMeters_;
};

}  // namespace TessarkCharacter
}  // namespace tocalune
