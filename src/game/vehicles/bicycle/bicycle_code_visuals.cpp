// Keeps the wheels, the fork and the swing arm where the suspension has them.

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/queries.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/bicycle/bicycle_code.h"

namespace tocalune {

void bicycle_code::showSuspension() {
    ApplyLocalPositionToVisuals(*coll_frontWheel);
    ApplyLocalPositionToVisuals(*coll_rearWheel);

    if (rearPend) {
        const Vec3 angles = rearPendulumn->localEuler();
        rearPendulumn->setLocalEuler({100 * meshRearWheel->localPosition().y - 8, angles.y, angles.z});
    }

    Vec3 fork = suspensionFront_down->localPosition();
    fork.y = meshFrontWheel->localPosition().y - 0.15f;
    suspensionFront_down->setLocalPosition(fork);
    const float rake = (fork.y + 0.4f) / 5;
    meshFrontWheel->setLocalPosition(meshFrontWheel->localPosition() - worldForward * rake);

    colourWheel(*meshFrontWheel, Color::black());
    colourWheel(*meshRearWheel, Color::black());
}

void bicycle_code::ApplyLocalPositionToVisuals(WheelCollider& collider) {
    const Object& mount = collider.object();
    if (mount.children().empty()) return;
    Object& visual = *mount.children().front();

    if (rearPend || &collider != coll_rearWheel.get()) {
        const Ray down{mount.position(), -mount.up()};
        const auto ground = rayCast(down, collider.suspensionDistance + collider.radius);
        visual.setPosition(down.at(ground ? ground->distance - collider.radius : collider.suspensionDistance));
        if (mount.name == "coll_front_wheel") isFrontWheelInAir = !ground;
    }

    // Past a quarter turn the angles read back with y and z both half a turn on; taking z off y undoes that.
    const Vec3 angles = visual.localEuler();
    visual.setLocalEuler({angles.x, collider.steerAngle - angles.z, angles.z});
    visual.turn(angleAxis(collider.rpm() / 60 * 360 * physicsStep, worldRight));
}

void bicycle_code::colourWheel(Object& wheel, Color color) {
    wheel.get<MeshRenderer>()->ensureMaterial().color = color;
}

}  // namespace tocalune
