/*
 * Keeps a collider's solid, pose, bounds and part in the physics world in step with its object,
 * but lazily. noteMove and noteChange only set flags and report the collider to the index as
 * stale; catchUp then either places it anew or withdraws it, reads everything again and takes a
 * role. That role is an obstacle with a Bullet body of its own, a part in a dynamic body's
 * compound, or none, as for a trigger.
 */
#include "engine/physics/simulation/placed_collider.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/physics/simulation/simulation.h"

namespace tocalune {

PlacedCollider::PlacedCollider(Collider& collider) : collider_(collider), number_(simulation().nextNumber()) {
    // Static, so that Bullet spends nothing on it; kinematic too, so that the solver reads its velocity.
    obstacle_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    obstacle_.parts = {this};
    noteChange();
}

PlacedCollider::~PlacedCollider() {
    withdraw();
    if (leaf_) simulation().index.remove(*leaf_);
    simulation().index.forget(*this);
    simulation().touches.forget(*this);
}

void PlacedCollider::noteMove() {
    // A collider outside the index has no place to update, unless a change is pending that may
    // bring it in.
    if (!present() && !changed_) return;
    // moved_ stays set until catchUp, so the index hears of a collider once, however often it
    // moves in between.
    if (!std::exchange(moved_, true)) simulation().index.noteStale(*this);
}

void PlacedCollider::noteChange() {
    changed_ = true;
    noteMove();
}

void PlacedCollider::loseBody() {
    withdraw();
    noteChange();
}

void PlacedCollider::catchUp() {
    moved_ = false;
    ColliderShape shape = collider_.shapeAt(collider_.object().worldScale());
    const bool reshaped = !solid_ || !solid_->shape().resembles(shape);
    // The exchange stands first so that changed_ is cleared even when the shape differs.
    if (!std::exchange(changed_, false) && !reshaped) {
        place();
        return;
    }

    // Comes before the fields are overwritten, since waking the old neighbours takes the old role,
    // layer, body and bounds.
    withdraw();
    // A new Solid, not an altered one, as a body's compound may still share the old.
    if (reshaped) solid_ = std::make_shared<Solid>(std::move(shape));
    layer_ = collider_.object().layer();
    trigger_ = collider_.isTrigger();
    body_ = SimulatedBody::above(collider_.object());
    if (body_) body_->attach(*this);
    if (!body_ || body_->settings().detectsCollisions()) {
        // place goes first because takeRole reads pose_ and bounds_. With role_ still None, it
        // also brings the pose in the body up to date, whatever role follows.
        place();
        takeRole();
    } else if (leaf_) {
        simulation().index.remove(*std::exchange(leaf_, nullptr));
        simulation().touches.forget(*this);
    }
}

void PlacedCollider::withdraw() {
    // Must run while role_ still stands, since a collider without a role wakes nobody.
    wakeNeighbours();
    if (role_ == Role::Obstacle) simulation().world.removeRigidBody(&obstacle_);
    role_ = Role::None;
    if (body_) std::exchange(body_, nullptr)->detach(*this);
}

void PlacedCollider::takeRole() {
    if (trigger_) return;
    if (body_ && !body_->settings().isKinematic()) {
        if (solid_->shape().mesh) {
            logFault("The mesh collider of {} cannot be part of a dynamic body", collider_.object().name);
            return;
        }
        // Nothing joins the world here: the body's fit gathers its dynamic parts into one
        // compound.
        role_ = Role::DynamicPart;
        return;
    }
    role_ = Role::Obstacle;
    obstacle_.setCollisionShape(&solid_->bullet());
    obstacle_.setWorldTransform(toBullet(pose_));
    obstacle_.setLinearVelocity({0, 0, 0});
    simulation().world.addRigidBody(&obstacle_);
    wakeNeighbours();
}

void PlacedCollider::place() {
    const Pose pose{collider_.worldCentre(), collider_.object().rotation()};
    const bool shoving = role_ == Role::Obstacle && pose != pose_;
    // Wakes what rested on the old place; the second call below, with the new bounds_, wakes what
    // is now being pushed.
    if (shoving) wakeNeighbours();
    pose_ = pose;
    solid_->bullet().getAabb(toBullet(pose_), bounds_.tMins(), bounds_.tMaxs());
    leaf_ = &simulation().index.place(*this, leaf_);
    simulation().touches.noteMove(*this);

    if (shoving) {
        obstacle_.setWorldTransform(toBullet(pose_));
        simulation().world.updateSingleAabb(&obstacle_);
        wakeNeighbours();
    }
    if (body_ && role_ != Role::Obstacle) {
        const Object& carrier = body_->settings().object();
        const Pose frame{carrier.position(), carrier.rotation()};
        const Pose inBody{frame.toLocal(pose_.position), glm::conjugate(frame.rotation) * pose_.rotation};
        // Compared with the last pose that counted, so slow drift adds up: two shifts of 0.00006
        // pass the tolerance of 0.0001 together, and the body is fitted again.
        if (alike(inBody.position, poseInBody_.position) && alike(inBody.rotation, poseInBody_.rotation)) return;
        poseInBody_ = inBody;
        if (dynamic()) body_->noteChange();
    }
}

bool PlacedCollider::mayMeet(const PlacedCollider& other) const {
    if (!simulation().layers.meet(layer_, other.layer_)) return false;
    return !body_ || !other.body_ || (body_ != other.body_ && !body_->isJoinedTo(*other.body_));
}

void PlacedCollider::setCarryingVelocity(Vec3 velocity) {
    obstacle_.setLinearVelocity(toBullet(velocity));
    wakeNeighbours();
}

void PlacedCollider::wakeNeighbours() const {
    if (role_ == Role::None) return;
    constexpr btScalar reach = 0.05f;
    btDbvtVolume around = bounds_;
    around.Expand({reach, reach, reach});
    for (const PlacedCollider* neighbour : simulation().index.near(around)) {
        if (neighbour->dynamic() && mayMeet(*neighbour)) neighbour->body_->wake();
    }
}

}  // namespace tocalune
