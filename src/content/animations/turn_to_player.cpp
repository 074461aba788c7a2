/*
 * Eases a yaw, kept relative to the parent, toward the player's bearing, or toward 0 when the
 * player is too far off.
 */
#include "content/animations/turn_to_player.h"

#include "engine/animation/animator.h"

namespace tocalune {

void TurnToPlayer::onUpdate() {
    const Vec3 toPlayer = object().parent()->toLocal(player->position()) - object().localPosition();
    const float bearing = yawOf(toPlayer);
    const float wanted = distanceBetween(object(), *player) < noticeDistance ? bearing : 0;
    // The turn slows as it closes in: 90 degrees off at eagerness 4 gives 360 degrees a second.
    const float rate = angleDelta(yaw_, wanted) * eagerness;
    yaw_ = wrapAngle(yaw_ + rate * deltaTime());
    object().setLocalEuler({0, yaw_, 0});
    if (animator) animator->setFloat("Turning", std::abs(rate));
}

}  // namespace tocalune
