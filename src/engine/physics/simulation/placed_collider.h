#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/layer.h"
#include "engine/physics/simulation/bullet_body.h"
#include "engine/physics/simulation/shape.h"

namespace tocalune {

class Collider;
class SimulatedBody;

/// A running collider as physics last saw it. It only takes note of changes, and catches up when next needed.
class PlacedCollider {
public:
    explicit PlacedCollider(Collider& collider);
    PlacedCollider(const PlacedCollider&) = delete;
    PlacedCollider& operator=(const PlacedCollider&) = delete;
    ~PlacedCollider();

    void noteMove();
    /// Anything about it may have changed.
    void noteChange();
    void catchUp();
    /// Its body is leaving the simulation.
    void loseBody();

    Collider& collider() const { return collider_; }
    /// Rises in the order that colliders were switched on.
    std::uint64_t number() const { return number_; }
    Layer layer() const { return layer_; }
    bool isTrigger() const { return trigger_; }
    SimulatedBody* body() const { return body_; }
    /// False while its body detects no collisions.
    bool present() const { return leaf_ != nullptr; }
    /// Whether it is a solid part of a dynamic body.
    bool dynamic() const { return role_ == Role::DynamicPart; }

    const Solid& solid() const { return *solid_; }
    std::shared_ptr<const Solid> sharedSolid() const { return solid_; }
    const Pose& pose() const { return pose_; }
    /// Relative to its body's object.
    const Pose& poseInBody() const { return poseInBody_; }
    const btDbvtVolume& bounds() const { return bounds_; }

    /// Whether the layer table, their bodies and any joint let the two meet.
    bool mayMeet(const PlacedCollider& other) const;
    /// Makes what touches it feel this velocity in the coming step.
    void setCarryingVelocity(Vec3 velocity);
    void wakeNeighbours() const;

private:
    enum class Role { None, Obstacle, DynamicPart };

    void withdraw();
    void takeRole();
    void place();

    Collider& collider_;
    std::uint64_t number_;
    bool moved_ = false;
    bool changed_ = false;

    Layer layer_ = Layer::Default;
    bool trigger_ = false;
    SimulatedBody* body_ = nullptr;
    Role role_ = Role::None;
    std::shared_ptr<const Solid> solid_;
    Pose pose_;
    Pose poseInBody_;
    btDbvtVolume bounds_;
    btDbvtNode* leaf_ = nullptr;
    BulletBody obstacle_{0};
};

}  // namespace tocalune
