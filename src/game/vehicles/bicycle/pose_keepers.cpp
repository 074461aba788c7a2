/*
 * Records the object's starting pose and, when the hub asks for a respawn, puts the object back
 * there at rest.
 */
#include "game/vehicles/bicycle/pose_keepers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/bicycle/bicycle_hub.h"

namespace tocalune {

void PoseKeeper::onStart() {
    currentPlayerPosition = object().position();
    currentPlayerRotation = object().rotation();
}

void Player_Handler::onUpdate() {
    UiManager& hub = *UiManager::Instance();
    hub.respawnCounter = std::max(hub.respawnCounter, 0);
    if (hub.respawnCounter == 0 || !hub.playerRespawn) return;

    RigidBody& body = *object().get<RigidBody>();
    // Without this the body would carry its old motion on from the restored pose.
    body.setVelocity({});
    body.setAngularVelocity({});
    object().setPose(currentPlayerPosition, currentPlayerRotation);
    // One request gives one respawn; left set, it would hold the object there frame after frame.
    hub.playerRespawn = hub.respawnOnce = false;
}

void PlayerHandler::onTriggerEnter(Collider& other) {
    if (other.object().tag == "Jump") callAfter(1, &PlayerHandler::JumpTextDeactivation);
}

}  // namespace tocalune
