#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/simulation/bullet_body.h"
#include "engine/physics/simulation/shape.h"

namespace tocalune {

class Object;
class RigidBody;

/// The working side of a RigidBody: keeps its object, its colliders and its Bullet body in line with one another.
class SimulatedBody {
public:
    /// How its mass lies, going by its solid colliders.
    struct Balance {
        Vec3 centre;
        Vec3 inertiaPerKilogram{1};
    };

    explicit SimulatedBody(RigidBody& settings);

    /// The nearest running body at or above an object.
    static SimulatedBody* above(const Object& object);

    RigidBody& settings() const { return settings_; }
    /// Its origin is the centre of mass. Only a dynamic body's is in Bullet's world.
    BulletBody& bullet() { return bullet_; }
    bool dynamic() const { return bullet_.isInWorld(); }
    bool awake() const { return bullet_.isActive(); }
    void wake() { bullet_.activate(); }

    void join();
    void leave();
    void attach(PlacedCollider& collider);
    void detach(PlacedCollider& collider);
    void noteMove() { objectMoved_ = true; }
    void noteRearrangement();
    /// Its Bullet body has to be fitted anew.
    void noteChange() { changed_ = true; }

    const Pose& pose();
    Balance naturalBalance() const;
    Vec3 velocity() const { return fromBullet(bullet_.getLinearVelocity()); }
    Vec3 spin() const { return fromBullet(bullet_.getAngularVelocity()); }
    void setMotion(Vec3 velocity, Vec3 spin);
    void queueChange(Vec3 ofVelocity, Vec3 ofSpin);
    void moveTo(Vec3 target);
    /// Stops it, with its object where it really is.
    void halt();

    /// For the length of a step, while a joint holds.
    void hangOn(const SimulatedBody* other) { hangsOn_ = other; }
    bool isJoinedTo(const SimulatedBody& other) const { return hangsOn_ == &other || other.hangsOn_ == this; }

    /// Takes over the position or the rotation that someone else has given its object.
    void followObject();
    void beginStep();
    void finishStep();
    /// How far it went in the last step.
    Vec3 lastTravel() const { return current_.position - previous_.position; }
    void show(float fraction);

private:
    void fit();
    void placeBullet();
    void accelerate();
    void carryToward(Vec3 target);
    void stopAtFirstObstacle();

    RigidBody& settings_;
    BulletBody bullet_{1};
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<std::shared_ptr<const Solid>> compoundSolids_;  ///< the compound does not own its children
    std::vector<PlacedCollider*> colliders_;
    const SimulatedBody* hangsOn_ = nullptr;
    Vec3 centreOfMass_;
    bool changed_ = true;
    bool objectMoved_ = false;

    // Poses of its object: before the last step, after it, and as last written or read.
    Pose previous_;
    Pose current_;
    Pose shown_;

    Vec3 queuedVelocity_;
    Vec3 queuedSpin_;
    std::optional<Vec3> destination_;
};

}  // namespace tocalune
