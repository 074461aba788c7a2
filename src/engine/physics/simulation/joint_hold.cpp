/*
 * Turns a joint into a Bullet cone-twist constraint for as long as a JointHold lives. The
 * constructor works out the joint's frame on both bodies, adds the constraint to the world and
 * tells the limb what it hangs on. The destructor takes both back.
 */
#include "engine/physics/simulation/joint_hold.h"

#include "engine/core/object.h"
#include "engine/physics/joint.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/physics/simulation/simulation.h"

namespace tocalune {

std::unique_ptr<JointHold> JointHold::take(const Joint& joint) {
    SimulatedBody* limb = SimulatedBody::above(joint.object());
    if (!limb || !limb->dynamic() || !joint.connectedBody || !joint.connectedBody->running()) return nullptr;
    return std::make_unique<JointHold>(joint, *limb, *SimulatedBody::above(joint.connectedBody->object()));
}

JointHold::JointHold(const Joint& joint, SimulatedBody& limb, SimulatedBody& base) : limb_(limb) {
    const Quat twistAboutAxis = fromToRotation(worldRight, joint.axis);  // Bullet twists about a frame's x axis
    const Object& connected = joint.connectedBody->object();
    // The two frames coincide when the limb's rotation relative to the connected object is
    // restRotation_, so the limits count from there.
    const Pose onLimb{joint.object().position(), joint.object().rotation() * twistAboutAxis};
    const Pose onBase{connected.toWorld(joint.anchor_), connected.rotation() * joint.restRotation_ * twistAboutAxis};

    // Bullet's fixed body has no mass, so the limb cannot pull on a base that is not dynamic.
    btRigidBody& holder = base.dynamic() ? base.bullet() : btTypedConstraint::getFixedBody();
    auto cone = std::make_unique<btConeTwistConstraint>(
        holder, limb.bullet(), holder.getWorldTransform().inverseTimes(toBullet(onBase)),
        limb.bullet().getWorldTransform().inverseTimes(toBullet(onLimb)));
    cone->setLimit(toRadians(joint.swingLimit), toRadians(joint.swingLimit), toRadians(joint.twistLimit));
    constraint_ = std::move(cone);
    simulation().world.addConstraint(constraint_.get());
    limb.hangOn(&base);
}

JointHold::~JointHold() {
    // Must come before constraint_ is freed, as the world holds only a bare pointer to it.
    simulation().world.removeConstraint(constraint_.get());
    limb_.hangOn(nullptr);
}

}  // namespace tocalune
