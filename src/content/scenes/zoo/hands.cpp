/*
 * Equips the player with a PlayerController, hangs two animated arms from the camera and connects
 * both to the play screen's buttons. addHands creates the controller first, and its helpers then
 * fill in that one object. The arms come before the carrying hand, which is built on the animator
 * and arm object that addArms stores in the controller. The zoo's player, body, camera and HUD
 * have to exist beforehand, because all four are read here.
 */
#include "content/scenes/zoo/hands.h"

#include "content/animations/arm_clips.h"
#include "content/models/hand_skins.h"
#include "content/models/monkey_arms.h"
#include "content/models/monkey_looks.h"
#include "content/scenes/zoo/carrying_hand.h"
#include "content/scenes/zoo/hand_anchors.h"
#include "content/scenes/zoo/hand_panels.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/item_particles.h"
#include "content/templates/items.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/player/attack_event_receiver.h"
#include "game/player/locomotion/character.h"
#include "game/player/player_controller.h"
#include "game/shared/layers.h"
#include "game/shared/player_item_holder.h"

namespace tocalune {
namespace {

constexpr float reach = 3.5f;  // metres from the eye

// The arms are children of the camera's object, so they follow the view without code of their own.
// Two animators share the work: the motion graph sits on the parent of both arms, the action graph
// on the right arm alone. An action clip therefore has the right arm's object as its root and does
// not reach the left.
void addArms(Zoo& zoo, PlayerController& player) {
    const MonkeyLook& doll = pickedDoll();
    const MaterialPtr fur = makeMaterial({}, furTexture(doll.fur));
    const MaterialPtr skin = makeMaterial({.color = doll.skin, .gloss = 0.1f});
    player.PlayerHandMaterial = fur;
    player.PlayerHandTexture = handSkins();

    Object& view = zoo.camera->object();
    Object& arms = view.addChild("Arms");
    arms.add<FirstPerson>();
    player._Monkeyplayer = arms;
    player.MonkeyplayerPosition = view.addChild("ArmsPose");

    Object& left = addMonkeyArm(arms, leftArm, fur, skin);
    Object& right = addMonkeyArm(arms, rightArm, fur, skin);
    player.handsAnimator = arms.add<Animator>(arm_clips::motionGraph());
    player._PlayerAnim = right.add<Animator>(arm_clips::actionGraph());
    right.add<AttackEventReceiver>().attacker = player;

    // The joint lookup is dereferenced at once, so the arm model has to contain a joint called
    // "wrist". The same holds for the left arm below.
    Object& wrist = *right.descendant(rightArm.joint("wrist"));
    wrist.add<PlayerHand>();
    addHandAnchors(player, wrist);

    zoo.leftPalm = left.descendant(leftArm.joint("wrist"))->addChild("LeftPalm", {0.008f, 0.075f, 0.08f});
    zoo.leftPalm->add<PlayerItemHolder>().handPoint = zoo.leftPalm;
}

void addReliefs(PlayerController& player) {
    constexpr float groundLevel = -0.8f;  // from the middle of the body
    player.pooPrefab = items::poo();
    player.pooSpawnPoint = player.object().addChild("PooSpawnPoint", {0, groundLevel + 0.4f, 1.9f});
    player.peePrefab = items::pee();
    player.peeSpawnPoint = player.object().addChild("PeeSpawnPoint", {0, groundLevel, 0});
}

// Hands the controller its widgets, then subscribes it to their events. Some fields take the
// button and others its object, and the pick button fills one of each kind: `actionBtn` and
// `pickBtn`.
void joinToScreen(PlayerController& player, const Hud& hud) {
    player.actionBtn = hud.pickBtn;
    player.pickBtn = hud.pickBtn->object();
    player.fillBarObject = hud.fillBarObject;
    player.fillBar = hud.fillBar;
    player.throwBtn = hud.throwBtn->object();
    player.eatBtn = hud.eatBtn->object();
    player.shootBtn = hud.shootBtn;
    player.PounchButton = hud.PounchButton->object();
    player.moneyGunButton = hud.moneyGunButton;
    player.shockBtn = hud.shockBtn;
    player.maskBtn = hud.maskBtn;
    player.helmetBtn = hud.helmetBtn;
    player.pooBtn = hud.pooBtn;
    player.pooCounterText = hud.pooCounterText;
    player.peeBtn = hud.peeBtn;
    player.peeCounterText = hud.peeCounterText;

    hud.throwBtn->onClick.add(player, &PlayerController::ThrowObjectInHand);
    hud.eatBtn->onClick.add(player, &PlayerController::EatItemInHand);
    hud.PounchButton->onClick.add(player, &PlayerController::Pounch);
    hud.switchGunBtn->onClick.add(player, &PlayerController::SwitchGun);
    hud.moneyGunButton->onPress.add(player, &PlayerController::OnMoneyGunHoldStart);
    hud.moneyGunButton->onRelease.add(player, &PlayerController::OnMoneyGunHoldEnd);
    hud.pooBtn->onClick.add(player, &PlayerController::DoPoo);
    hud.peeBtn->onClick.add(player, &PlayerController::DoPee);
}

// Has to follow addArms, which sets both `_PlayerAnim` and `_Monkeyplayer`. The money gun button
// ends up with two listeners for each event: the controller's hold handlers from joinToScreen, and
// sprayMoney here with true on press and false on release.
void addCarryingHand(PlayerController& player, const Hud& hud) {
    constexpr Vec3 mouth{0.03f, -0.14f, 0.35f};
    auto& hand = player._PlayerAnim->object().add<CarryingHand>();
    hand.player = player;
    hand.switchGunButton = hud.switchGunBtn->object();
    hand.crumbs = particles::addWaiting(player._Monkeyplayer->addChild("Crumbs", mouth), particles::crumbs());

    hud.moneyGunButton->onPress.add(hand, &CarryingHand::sprayMoney, true);
    hud.moneyGunButton->onRelease.add(hand, &CarryingHand::sprayMoney, false);
}

}  // namespace

void addHands(Zoo& zoo) {
    zoo.player->add<MonkeyReceiver>();
    auto& player = zoo.player->add<PlayerController>();
    player._player = zoo.body;
    player.catJumpValue = zoo.body->jumpPower;
    player.mainCamera = zoo.camera;
    player.canFindPickableitems = true;
    player.pickableItemMask = {layers::Item};
    player.pickableItemDistance = reach;
    // Shares `reach` with picking up, so whatever is near enough to take is also near enough to
    // hit.
    player.damageReceiverDistance = reach;
    player.hitParticles = particles::burstOf("PunchHit", particles::punchStars(), 1.3f);
    zoo.hands = player;

    addArms(zoo, player);
    addReliefs(player);
    joinToScreen(player, zoo.hud);
    addCarryingHand(player, zoo.hud);
    addInventoryPanel(player, zoo.hud);
    addRefillPanels(zoo.hud);
}

}  // namespace tocalune
