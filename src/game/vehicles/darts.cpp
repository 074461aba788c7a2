/*
 * Freezes a dart where it touches the board, celebrates, and starts a ten-second timer that puts
 * it back at its starting pose with physics on again. The pose, scale and components that the
 * timer relies on are gathered at start.
 */
#include "game/vehicles/darts.h"

#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/player/player_controller.h"
#include "game/shared/sound_manager.h"

namespace tocalune {

void Darts::onStart() {
    initialPos = object().position();
    initialRot = object().rotation();
    initialScale = object().localScale();
    rb = object().get<RigidBody>();
    highlight = object().get<Outline>();
}

void Darts::onContact(const Contact& contact) {
    if (contact.other.object().tag != "DartBoard") return;
    object().setRotation(euler(0, 0, 90));
    // A kinematic body is no longer moved by gravity or contacts, so the dart stays in the board.
    rb->setKinematic(true);
    highlight->setEnabled(false);
    CelebrationParticle->play();
    playEffect(&SoundManager::confittiSound, 0.15f);
    // Pulled out and thrown again, it gets its whole time on the board.
    stopAllRoutines();
    startRoutine(ResetDart());
}

Routine Darts::ResetDart() {
    co_await seconds(10);
    highlight->setEnabled(true);
    // A dart in the player's hand is left alone; resetting its pose now would snatch it away.
    if (PlayerController::Instance && PlayerController::Instance->heldItem == object()) co_return;
    object().setPose(initialPos, initialRot).setLocalScale(initialScale);
    rb->setKinematic(false);
}

}  // namespace tocalune
