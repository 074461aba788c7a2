/*
 * Builds the object that the player steers and ties it to the play screen. addPlayer first makes
 * the physical body, then has suitToTheZoo set up the character, adds the camera, and lets
 * joinToScreen connect buttons and prompts. BodyMonitor then copies the character's state to the
 * screen in each update. The order matters, because the camera takes its height from the settings
 * and the screen takes the finished camera; the references left in Zoo are for the builders that
 * come later.
 */
#include "content/scenes/zoo/player.h"

#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/touch_controls.h"
#include "game/player/locomotion/character.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/shared/layers.h"

namespace tocalune {
namespace {

// Metres.
constexpr float bodyHeight = 1.6f;
// With the height of 1.6 m this makes a body 0.7 m wide, which is what doorways and tunnels have
// to let through.
constexpr float bodyRadius = 0.35f;
// Above the ground, not above the body's origin, which is in the middle of the capsule.
constexpr float eyeHeight = 1.45f;

constexpr float footstepVolume = 0.35f;

// Colours a button's face from lighter at the top to the plain colour at the bottom, orange for on
// and steel for off.
void light(const Button& toggle, bool on) {
    const Color color = on ? palette::orange : palette::steel;
    Image& face = faceOf(toggle);
    face.color = color.lighter(0.22f);
    face.bottomColor = color;
}

/// Reports the body's state to the play screen and the hands.
class BodyMonitor : public Behaviour {
public:
    Ref<TessarkCharacterAIO> body;
    Ref<Button> sprintToggle;
    Ref<Button> crouchToggle;
    Ref<Object> usePrompt;

private:
    // Reads the state afresh in each update and does not wait for events, so the buttons stay
    // right however sprinting or crouching came to an end. The controller may be absent, and then
    // only its footing is left out.
    void onUpdate() override {
        light(*sprintToggle, body->isSprinting());
        light(*crouchToggle, body->isCrouching());
        usePrompt->setActive(static_cast<bool>(body->interactableInReach()));
        if (PlayerController::Instance) PlayerController::Instance->isGrounded = body->hasFooting();
    }
};

/// A white dot in a ring, edged dark so that it shows against anything.
Color crosshairColor(Vec2 uv) {
    const float out = glm::length(uv * 2.0f - 1.0f);
    // A signed distance to the nearer of dot and ring, negative inside them. The dot reaches to
    // 0.16 and the ring from 0.69 to 0.83, with 1 at the middle of the picture's edge. In the
    // middle it is -0.16, hence solid white; at 0.4 it is 0.24, hence clear; at 0.26 it is 0.1, a
    // half-faded dark edge.
    const float outside = std::min(out - 0.16f, std::abs(out - 0.76f) - 0.07f);
    const Color edged = lerp(Color::white(), palette::ink, smoothStep(0, 0.05f, outside));
    return edged.withAlpha(1 - smoothStep(0.02f, 0.16f, outside));
}

Sprite crosshair() {
    // Painted on the first call and shared by later ones.
    static const TexturePtr picture = paintTexture(64, 64, crosshairColor);
    return Sprite::texture(picture);
}

// Must run before the camera is made and before joinToScreen, which read the eye height and the
// interaction key set here.
void suitToTheZoo(TessarkCharacterAIO& body) {
    body.lockAndHideMouse = false;
    body.automaticallySwitchPerspective = false;
    body.enableStaminaSystem = false;
    body.enableSurvivalStats = false;

    body.crosshairSprite = crosshair();
    // Turned from a height above the ground into one above the capsule's centre: 1.45 - 0.8 = 0.65
    // m.
    body.standingEyeHeight = eyeHeight - bodyHeight / 2;
    body.headbobSpeed = 3;
    body.headbobPower = 1;
    body.ZTilt = 0.6f;

    body.whatIsGround = {Layer::Default, layers::Vehicle};
    body.toggleSprint = true;
    body.toggleCrouch = true;
    body.crouchKey_L = Key::C;
    body.crouchingSpeed = 75;
    body.jumpPower = 52;
    body.footstepSoundSet = {{.profileTriggerType = MatProfileType::terrainLayer,
                              ._Layers = LayerMask::all(),
                              .footstepClips = sounds::footsteps()}};

    body.gateDetectionRange = 0.55f;
    // Tied to the deck's height, so that raising the deck does not put it out of the climber's
    // reach.
    body.maxClimbHeight = layout::climbingDeckHeight + 0.4f;
    body.maxHorizontalMoveDistance = 0.8f;
    body.interactableLayer = {Layer::Default};
    body.interactRange = 2.5f;

    // The prompts own these keys; the use prompt holds the interaction's own key, which no prompt takes.
    body.interactKey_L = Key::I;
    body.climbUpKey_L = Key::None;
    body.climbDownKey_L = Key::None;
}

// Needs the camera in place, since it is handed to the screen's hub at the end.
void joinToScreen(TessarkCharacterAIO& body, const Hud& hud) {
    Button& use = addPrompt(hud, "Interact", "👆", "Use", palette::blue);
    use.object().add<KeyHolder>(body.interactKey_L);
    // The controller is looked up at the moment of the press, so it may be created after this
    // listener, or be missing, in which case the press does nothing.
    hud.jumpBtn->onPress.add(body, [] {
        if (PlayerController::Instance) PlayerController::Instance->Jump();
    });

    auto& monitor = body.object().add<BodyMonitor>();
    monitor.body = body;
    monitor.sprintToggle = hud.sprintBtn;
    monitor.crouchToggle = hud.crouchBtn;
    monitor.usePrompt = use.object();

    hud.hub->MainPlayer = body.object();
    hud.hub->PlayerCamera = body.playerCamera->object();
}

}  // namespace

void addPlayer(Zoo& zoo) {
    // The origin is the capsule's centre, so half the height is added to put its feet on the
    // ground.
    Object& player = zoo.scene.add("Player", layout::playerStart + worldUp * (bodyHeight / 2));
    player.tag = "Player";
    player.setLayer(layers::Player);
    player.add<CapsuleCollider>(bodyRadius, bodyHeight);
    // Without this, bumps would topple the upright capsule.
    player.add<RigidBody>().freeze(Freeze::Rotation);
    player.add<AudioSource>().volume = footstepVolume;

    auto& body = player.add<TessarkCharacterAIO>();
    suitToTheZoo(body);
    body.playerCamera = player.addChild("PlayerCamera", worldUp * body.standingEyeHeight).add<Camera>();
    joinToScreen(body, zoo.hud);

    // The picnic lawn and the playground take these over while they are being built, so they must
    // come after this function.
    zoo.player = player;
    zoo.body = body;
    zoo.camera = body.playerCamera;
}

}  // namespace tocalune
