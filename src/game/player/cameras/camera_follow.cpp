/*
 * Holds the orbit as two angles, which drags change and the late update turns into a pose. The
 * camera jumps to its place when enabled and eases toward it afterwards.
 */
#include "game/player/cameras/camera_follow.h"

#include "engine/physics/queries.h"

namespace tocalune {
namespace {

constexpr float restingPitch = 20;        // degrees
constexpr float degreesPerPixel = 0.02f;  // times the rotation speed

}  // namespace

void CameraFollow::onEnable() {
    if (!Player) return;
    x = Player->worldEuler().y;
    y = restingPitch;
    object().setPose(orbitPosition(), view());
}

void CameraFollow::onStart() {
    const Vec3 angles = object().worldEuler();
    x = angles.y;
    y = angles.x;
}

void CameraFollow::RotateCamera(Vec2 delta) {
    // At a rotation speed of 2, a drag of 100 pixels turns by 100 * 2 * 0.02 = 4 degrees.
    const Vec2 turn = delta * rotationSpeed * degreesPerPixel;
    x += turn.x;
    y = std::clamp(y - turn.y, yMinLimit, yMaxLimit);
}

Vec3 CameraFollow::orbitPosition() const {
    return Player->position() - view() * worldForward * distance + worldUp * height;
}

void CameraFollow::UpdateCameraPosition() {
    if (!Player) return;
    Vec3 desired = orbitPosition();
    // The line starts at the player, so the hit is the wall nearest to them, and the camera eases
    // toward that point.
    if (const auto wall = lineCast(Player->position(), desired, collisionLayer)) desired = wall->point;

    const float share = deltaTime() * followSpeed;
    object().setPose(lerp(object().position(), desired, share), slerp(object().rotation(), view(), share));
}

}  // namespace tocalune
