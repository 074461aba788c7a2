#include "game/player/interaction/moving_platform.h"

#include <limits>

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
    // Over so short a smoothing time, the damping's own speed limit would leave it a third too slow.
    const Vec3 damped =
        smoothDamp(rb->position(), target, velRef, physicsStep, std::numeric_limits<float>::max(), physicsStep);
    const Vec3 next = moveTowards(rb->position(), damped, Speed * physicsStep);
    velRef = clampLength(velRef, Speed);
    rb->movePosition(next);
    if (glm::distance(next, target) <= tinyLength) {
        wasAtStart = !wasAtStart;
        TimeOfReachedPoint = gameTime();
    }
}

}  // namespace tocalune
