#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tocalune {

class SimulatedBody;

inline constexpr Vec3 gravity{0, -9.81f, 0};

/// A force or an acceleration acts for one physics step, the other two all at once. An acceleration and a velocity
/// change take no account of mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class Freeze { Nothing, Rotation, Everything };

/// Lets physics move an object or, while kinematic, lets the object move through physics. Setting the object's
/// position or its rotation puts the body there at once, and leaves the other of the two alone. Collision detection
/// is continuous for every body that is fast enough to need it.
class RigidBody final : public Component {
public:
    static constexpr float maxSpin = 7;  ///< radians a second

    RigidBody();
    ~RigidBody() override;

    float linearDamping = 0;       ///< per second
    float angularDamping = 0.05f;  ///< per second
    bool interpolate = true;       ///< between steps the object is shown part of the way

    float mass() const { return mass_; }
    RigidBody& setMass(float kilograms);
    bool isKinematic() const { return kinematic_; }
    /// A change drops its velocity and the forces that were waiting.
    RigidBody& setKinematic(bool kinematic);
    bool usesGravity() const { return useGravity_; }
    RigidBody& setUseGravity(bool use);
    Freeze frozen() const { return frozen_; }
    RigidBody& freeze(Freeze what);
    bool detectsCollisions() const { return detectCollisions_; }
    /// While off, its colliders meet nothing and no query sees them.
    RigidBody& setDetectCollisions(bool detect);

    /// Where physics has it; the object may be shown up to a step behind.
    Vec3 position() const;
    /// A kinematic body travels there in the next step and carries what rests on it; a dynamic one is there at once.
    void movePosition(Vec3 target);

    /// Of its centre of mass. A kinematic body ignores the setters, and forces too.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// About the world's axes, in radians a second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    /// In world space. They add up until the next step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// A force away from `origin` (upward from the very spot) that fades to nothing at `radius`.
    void addExplosionForce(float force, Vec3 origin, float radius);

    /// From the object's origin along its axes, unscaled. The middle of its colliders until it is set.
    Vec3 centreOfMass() const;
    void setCentreOfMass(Vec3 centre);
    /// About the object's axes. That of its colliders until it is set, wherever the centre of mass is put.
    Vec3 inertiaTensor() const;
    void setInertiaTensor(Vec3 inertia);

    /// At rest, and costing nothing until something disturbs it.
    bool isSleeping() const;

private:
    friend class SimulatedBody;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onRearranged() override;
    /// Has the colliders from here down look again at which body they belong to.
    void recruitColliders();

    float mass_ = 1;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    Freeze frozen_ = Freeze::Nothing;
    std::optional<Vec3> centreOfMass_;
    std::optional<Vec3> inertiaTensor_;
    std::unique_ptr<SimulatedBody> simulated_;
};

}  // namespace tocalune
