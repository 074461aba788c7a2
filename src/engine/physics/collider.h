#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_material.h"

namespace tocalune {

class PlacedCollider;
class RigidBody;
struct Mesh;
struct ColliderShape;

/// A shape that blocks, or a trigger that reports what enters it. It follows its object's pose and scale, and
/// belongs to the nearest body at or above it. Contacts and entries reach the behaviours of its own object and of
/// that body's.
class Collider : public Component {
public:
    ~Collider() override;

    PhysicsMaterialPtr material;  ///< the default material when empty

    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger);
    /// In its object's space.
    Vec3 centre() const { return centre_; }

    Vec3 worldCentre() const;
    Ref<RigidBody> body() const;

protected:
    explicit Collider(Vec3 centre);
    void changed();

private:
    friend class PlacedCollider;
    friend class RigidBody;

    /// Its shape on an object of that world scale.
    virtual ColliderShape shapeAt(Vec3 scale) const = 0;

    void onEnable() final;
    void onDisable() final;
    void onMoved() final;
    void onRearranged() final;

    Vec3 centre_;
    bool trigger_ = false;
    std::unique_ptr<PlacedCollider> placed_;  ///< while it runs
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {}) : Collider(centre), size_(size) {}

    Vec3 size() const { return size_; }

private:
    ColliderShape shapeAt(Vec3 scale) const override;

    Vec3 size_;
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : Collider(centre), radius_(radius) {}

    float radius() const { return radius_; }
    SphereCollider& setRadius(float radius);

private:
    ColliderShape shapeAt(Vec3 scale) const override;

    float radius_;
};

enum class Axis { X, Y, Z };

/// Its height runs from tip to tip.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {}, Axis axis = Axis::Y)
        : Collider(centre), radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    CapsuleCollider& setHeight(float height);

private:
    ColliderShape shapeAt(Vec3 scale) const override;

    float radius_;
    float height_;
    Axis axis_;
};

/// The triangles of a mesh, for ground and ramps: a surface with no inside, and never part of a dynamic body.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : Collider({}), mesh_(std::move(mesh)) {}

private:
    ColliderShape shapeAt(Vec3 scale) const override;

    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace tocalune
