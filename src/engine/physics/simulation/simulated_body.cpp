/*
 * Carries a RigidBody's state into Bullet and back to its object. beginStep fits the Bullet body
 * again if something changed, then applies queued velocity, gravity and damping, or moves a
 * kinematic body to its destination. After Bullet has solved the step, finishStep reads the result
 * into current_ and pulls it back if the way was blocked. show writes a blend of previous_ and
 * current_ to the object and keeps it in shown_, by which followObject recognises moves made from
 * outside. These poses are the object's, while Bullet's transform lies at the centre of mass.
 */
#include "engine/physics/simulation/simulated_body.h"

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/placed_collider.h"
#include "engine/physics/simulation/simulation.h"

namespace tocalune {

namespace {

constexpr btScalar restingSpeed = 0.04f;
constexpr btScalar restingSpin = 0.2f;  // radians a second

float volumeOf(const ColliderShape& shape) {
    // The bounding box serves as the weight, as only the shares between parts matter: a sphere of
    // radius 0.5 weighs 1, a capsule of that radius and height 2 weighs 2.
    const Vec3 size = 2.0f * (shape.core + shape.radius);
    return size.x * size.y * size.z;
}

/// Per kilogram, about the axes of the body and through the collider's own centre.
Vec3 inertiaOf(const PlacedCollider& part) {
    btVector3 own;
    part.solid().bullet().calculateLocalInertia(1, own);
    const glm::mat3 axes = glm::mat3_cast(part.poseInBody().rotation);
    // Squared axes times the collider's own inertia give the diagonal of the rotated tensor; the
    // products off the diagonal are dropped. A quarter turn about z swaps x and y.
    return glm::mat3(axes[0] * axes[0], axes[1] * axes[1], axes[2] * axes[2]) * fromBullet(own);
}

Vec3 damped(Vec3 velocity, float damping) {
    // Stops at zero, as strong damping would otherwise turn the velocity around.
    return velocity * std::max(0.0f, 1 - damping * physicsStep);
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& settings) : settings_(settings) {
    bullet_.setSleepingThresholds(restingSpeed, restingSpin);
    // accelerate adds gravity itself, for the bodies that use it, so Bullet's must not come on
    // top.
    bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

SimulatedBody* SimulatedBody::above(const Object& object) {
    // The nearest running body counts, the object's own first; one that is not running is passed
    // over for those higher up.
    if (const Ref<RigidBody> body = object.get<RigidBody>(); body && body->running()) return body->simulated_.get();
    return object.parent() ? above(*object.parent()) : nullptr;
}

void SimulatedBody::join() {
    // All three start out equal, so the first show has no old pose to blend from.
    previous_ = current_ = shown_ = {settings_.object().position(), settings_.object().rotation()};
    objectMoved_ = false;
    changed_ = true;
    simulation().add(*this);
}

void SimulatedBody::leave() {
    while (!colliders_.empty()) colliders_.back()->loseBody();
    // By now loseBody has detached every collider, and each has noted a change, so that it looks
    // for another body above it when it catches up.
    if (dynamic()) simulation().world.removeRigidBody(&bullet_);
    simulation().remove(*this);
    halt();
}

void SimulatedBody::attach(PlacedCollider& collider) {
    colliders_.push_back(&collider);
    noteChange();
}

void SimulatedBody::detach(PlacedCollider& collider) {
    std::erase(colliders_, &collider);
    noteChange();
}

void SimulatedBody::noteRearrangement() {
    noteMove();
    simulation().noteRearrangement();
}

const Pose& SimulatedBody::pose() {
    followObject();
    return current_;
}

SimulatedBody::Balance SimulatedBody::naturalBalance() const {
    // Roles, solids and poses in the body are only as fresh as each part's last catchUp.
    simulation().index.refresh();
    float total = 0;
    Vec3 centre;
    Vec3 squares;
    Vec3 inertia;
    for (const PlacedCollider* part : colliders_) {
        if (!part->dynamic()) continue;
        const float weight = volumeOf(part->solid().shape());
        const Vec3 at = part->poseInBody().position;
        total += weight;
        centre += at * weight;
        squares += at * at * weight;
        inertia += inertiaOf(*part) * weight;
    }
    if (total == 0) return {};
    centre /= total;
    // The parallel axis theorem, gathered in one pass. Two parts of weight 1 at x = -1 and x = 3
    // have their centre at 1 and a mean square of 5, so the spread is 4, which is added about y
    // and z. Rounding could take it just below zero, hence the limit.
    const Vec3 spread = glm::max(squares / total - centre * centre, Vec3{});
    return {centre, inertia / total + Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y)};
}

void SimulatedBody::setMotion(Vec3 velocity, Vec3 spin) {
    bullet_.setLinearVelocity(toBullet(velocity));
    bullet_.setAngularVelocity(toBullet(spin));
    // Setting a body to rest does not wake it.
    if (velocity != Vec3{} || spin != Vec3{}) wake();
}

void SimulatedBody::queueChange(Vec3 ofVelocity, Vec3 ofSpin) {
    // Changes add up until the next accelerate, which only runs for a body that is awake, hence
    // the wake below.
    queuedVelocity_ += ofVelocity;
    queuedSpin_ += ofSpin;
    if (ofVelocity != Vec3{} || ofSpin != Vec3{}) wake();
}

void SimulatedBody::moveTo(Vec3 target) {
    // A pending move of the object is taken in first; left for later, it could overwrite the
    // target.
    followObject();
    if (settings_.isKinematic()) {
        destination_ = target;
    } else {
        current_.position = target;
        placeBullet();
    }
}

void SimulatedBody::halt() {
    setMotion({}, {});
    queuedVelocity_ = queuedSpin_ = {};
    destination_.reset();
    // A body that is not running leaves its object where it is.
    if (!settings_.running()) return;
    previous_ = pose();
    show(1);
}

void SimulatedBody::followObject() {
    if (!std::exchange(objectMoved_, false)) return;
    const Object& object = settings_.object();
    // Compared with shown_, not current_: an object shown at 1.5, between 1 and 2, has not been
    // moved by anyone, and must not pull the body back from 2. Position and rotation are judged
    // apart, so turning an object leaves the body's position alone.
    const bool shifted = !alike(object.position(), shown_.position);
    const bool turned = !alike(object.rotation(), shown_.rotation);
    if (shifted) previous_.position = current_.position = shown_.position = object.position();
    if (turned) previous_.rotation = current_.rotation = shown_.rotation = object.rotation();
    if ((shifted || turned) && dynamic()) placeBullet();
}

void SimulatedBody::placeBullet() {
    bullet_.setCenterOfMassTransform(toBullet(Pose{current_.toWorld(centreOfMass_), current_.rotation}));
    wake();
}

// Bullet has no centre-of-mass offset, so the compound is built around the centre of mass.
void SimulatedBody::fit() {
    // Bullet takes in a body's shape and mass as it is added, so it leaves the world for the refit
    // and is added again at the end.
    if (dynamic()) simulation().world.removeRigidBody(&bullet_);
    if (settings_.isKinematic()) return;

    centreOfMass_ = settings_.centreOfMass();
    compound_ = std::make_unique<btCompoundShape>(false);
    compoundSolids_.clear();
    bullet_.parts.clear();
    for (PlacedCollider* part : colliders_) {
        if (!part->dynamic()) continue;
        const Pose& inBody = part->poseInBody();
        compound_->addChildShape(toBullet(Pose{inBody.position - centreOfMass_, inBody.rotation}),
                                 &part->solid().bullet());
        // The compound holds bare pointers to its children. Sharing the solids keeps them alive if
        // a collider replaces its own before the next fit.
        compoundSolids_.push_back(part->sharedSolid());
        bullet_.parts.push_back(part);
    }
    bullet_.setCollisionShape(compound_.get());
    bullet_.setMassProps(settings_.mass(), toBullet(settings_.inertiaTensor()));
    // Only Everything stops the position, but anything other than Nothing stops the rotation.
    bullet_.setLinearFactor(toBullet(Vec3(settings_.frozen() == Freeze::Everything ? 0 : 1)));
    bullet_.setAngularFactor(settings_.frozen() == Freeze::Nothing ? 1 : 0);
    // The centre of mass may have shifted, so the transform is worked out anew before the world
    // reads it.
    placeBullet();
    simulation().world.addRigidBody(&bullet_);
}

void SimulatedBody::beginStep() {
    if (std::exchange(changed_, false)) fit();
    previous_ = current_;
    if (!dynamic()) {
        carryToward(destination_.value_or(current_.position));
    } else if (awake()) {
        accelerate();
    }
}

void SimulatedBody::accelerate() {
    const Vec3 fall = settings_.usesGravity() ? gravity * physicsStep : Vec3{};
    const Vec3 linear = damped(velocity() + std::exchange(queuedVelocity_, {}) + fall, settings_.linearDamping);
    const Vec3 angular = damped(spin() + std::exchange(queuedSpin_, {}), settings_.angularDamping);
    // Velocities set directly bypass the factors, so they are applied by hand to keep frozen
    // motion at zero.
    bullet_.setLinearVelocity(toBullet(linear) * bullet_.getLinearFactor());
    bullet_.setAngularVelocity(toBullet(angular) * bullet_.getAngularFactor());
    bullet_.limitSpin();
}

void SimulatedBody::carryToward(Vec3 target) {
    const Vec3 carrying = (target - current_.position) / physicsStep;
    // A body that has just stopped still goes through once with zero velocity, or its colliders
    // would go on pushing what touches them.
    if (carrying == Vec3{} && velocity() == Vec3{}) return;
    bullet_.setLinearVelocity(toBullet(carrying));
    for (PlacedCollider* collider : colliders_) collider->setCarryingVelocity(carrying);
    current_.position = target;
    destination_.reset();
}

void SimulatedBody::finishStep() {
    if (!dynamic() || !awake()) return;
    if (settings_.frozen() == Freeze::Nothing) current_.rotation = fromBullet(bullet_.getOrientation());
    // Takes off the offset that placeBullet adds. The rotation must be read first, as it turns
    // that offset.
    current_.position = fromBullet(bullet_.getCenterOfMassPosition()) - current_.rotation * centreOfMass_;
    stopAtFirstObstacle();
}

// Bullet only looks for contacts where a step ends, so a fast body could jump a wall. A small sphere inside each part
// retraces the step; if it is blocked, the body goes back to where it first touched, with its velocity intact, and
// the next step finds an ordinary contact there.
void SimulatedBody::stopAtFirstObstacle() {
    constexpr float bite = 0.004f;  // how far in it is left, so that the contact is found
    for (PlacedCollider* part : bullet_.parts) {
        const ColliderShape& shape = part->solid().shape();
        const float probeRadius = shape.innerRadius() / 2;
        // Measured for each part, since an earlier one may have cut the step short.
        const float travel = glm::length(lastTravel());
        // A step no longer than the probe's radius is left to ordinary contacts. An inner radius
        // of 0.5 gives a probe of 0.25, so travel up to 0.25 is skipped.
        if (travel <= probeRadius) continue;

        const Vec3 direction = lastTravel() / travel;
        // Another dynamic body going the same way by more than half this travel does not block:
        // for a travel of 1, one that covers 0.6 is let go.
        const auto blocks = [&](const PlacedCollider& other) {
            const bool fleeing =
                other.dynamic() && glm::dot(other.body()->velocity(), direction) * physicsStep > travel / 2;
            return !other.isTrigger() && !fleeing && part->mayMeet(other);
        };
        const auto hit =
            simulation().index.castFirst({{part->pose().position, direction}, probeRadius, travel}, blocks);
        if (!hit) continue;

        const Vec3 normal = hit->surface.normal;
        // A kinematic body may have walked out of reach by the next step, and the hit would go unreported.
        if (const SimulatedBody* other = hit->placed->body(); other && !other->dynamic()) {
            simulation().touches.noteClose(*part, *hit->placed, true,
                                           {hit->surface.point, normal, other->velocity() - velocity()});
        }
        // How much farther than the probe the shape reaches toward the surface, less the bite. A
        // box of half size 0.5 has a probe of 0.25 and an overhang of 0.246; a head-on hit after 2
        // allows 1.754, which leaves its face 0.004 deep.
        const float overhang = shape.reach(glm::conjugate(part->pose().rotation) * normal) - probeRadius - bite;
        // At a slant, more travel is needed for the same depth. The lower limit avoids dividing by
        // zero when the path runs along the surface.
        const float approach = std::max(-glm::dot(direction, normal), tinyLength);
        float allowed = hit->surface.distance - std::max(overhang, 0.0f) / approach;
        // The shape's outer part was at the surface from the start, so the probe's own distance
        // decides instead.
        if (allowed < bite) allowed = std::max(hit->surface.distance - bite, 0.0f);
        // Held here a second time: the contact has not stopped it, so this must.
        if (allowed < bite) setMotion(velocity() - normal * std::min(glm::dot(velocity(), normal), 0.0f), spin());
        current_ = {previous_.position + direction * allowed, previous_.rotation};
        placeBullet();
    }
}

void SimulatedBody::show(float fraction) {
    Pose wanted = current_;
    if (settings_.interpolate && fraction < 1 && previous_ != current_) {
        wanted.position = lerp(previous_.position, current_.position, fraction);
        if (previous_.rotation != current_.rotation)
            wanted.rotation = nlerp(previous_.rotation, current_.rotation, fraction);
    }
    // A kinematic body goes along when a body above it is shown somewhere else; a dynamic one does not.
    const bool dragged = objectMoved_ && !settings_.isKinematic();
    if (wanted == shown_ && !dragged) return;

    Object& object = settings_.object();
    if (wanted.rotation == shown_.rotation && !dragged) {
        object.setPosition(wanted.position);
    } else {
        object.setPose(wanted.position, wanted.rotation);
    }
    shown_ = wanted;
    object.worldMatrix();  // an object only reports a move once its pose has been read
    // Cleared last, after the pose has been read, or the body would take its own write for a move
    // from outside.
    objectMoved_ = false;
}

}  // namespace tocalune
