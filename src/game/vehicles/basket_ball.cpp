/*
 * Guides a ball through the hoop with a solid drop point and a trigger. On contact the drop point
 * centres the ball and switches its own collider off; the trigger celebrates a ball that enters
 * and switches that collider on again when something leaves.
 */
#include "game/vehicles/basket_ball.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace tocalune {
namespace {

bool isBall(const Collider& collider) {
    return collider.object().tag == "BasketBall";
}

}  // namespace

void DropBasketBall::onContact(const Contact& contact) {
    if (!isBall(contact.other)) return;
    Object& ball = contact.other.object();
    RigidBody& body = ball.get<RigidBody>()->setKinematic(true);
    ball.setPosition(object().position());
    // Switched off before the ball is released, or the ball would rest against the collider it now
    // sits in.
    object().get<Collider>()->setEnabled(false);
    body.setKinematic(false);
}

void BasketBall::onTriggerEnter(Collider& other) {
    if (isBall(other)) CelebrationParticle->play();
}

void BasketBall::onTriggerExit(Collider& /*other*/) {
    dropBasketBall->object().get<Collider>()->setEnabled(true);
}

}  // namespace tocalune
