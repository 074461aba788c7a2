#include "game/player/interaction/moving_platform.h"

#include "engine/physics/rigid_body.h"

namespace tocalune {

void MovingPlatform::onStart() {
    StartPosition += object().position();
    EndPosition += object().position();
    rb = object().get<RigidBody>();
    rb->setUseGravity(false).freeze(Freeze::Rotation).setKinematic(true);
}

void MovingPlatform::onPhysicsStep() {
    if (gameTime() <= TimeOfReachedPoint + inteval) return;

    const Vec3 target = wasAtStart ? EndPosition : StartPosition;
    const Vec3 next = smoothDamp(rb->position(), target, velRef, physicsStep, Speed, physicsStep);
    rb->movePosition(next);
    if (glm::distance(next, target) <= tinyLength) {
        wasAtStart = !wasAtStart;
        TimeOfReachedPoint = gameTime();
    }
}

}  // namespace tocalune
