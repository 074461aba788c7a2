#pragma once

#include <memory>
#include <optional>

#include "engine/physics/simulation/pose.h"

class btCollisionShape;
class btTriangleMesh;

namespace tocalune {

struct Mesh;

/// A collider's shape at its true size. Boxes, spheres and capsules are one family: the points within `radius` of a
/// core, which is a box, a point or a line.
struct ColliderShape {
    Vec3 core;  ///< half its extent along each axis
    float radius = 0;
    std::shared_ptr<const Mesh> mesh;  ///< in place of both
    Vec3 meshScale;

    static ColliderShape box(Vec3 halfSize);
    static ColliderShape sphere(float radius);
    static ColliderShape capsule(float radius, float height, int axis);
    static ColliderShape surface(std::shared_ptr<const Mesh> mesh, Vec3 scale);

    bool resembles(const ColliderShape& other) const;
    bool isSphere() const { return !mesh && core == Vec3{}; }
    /// Of the largest sphere that fits inside.
    float innerRadius() const { return radius + std::min({core.x, core.y, core.z}); }
    /// How far it reaches from its centre along a direction of its own space.
    float reach(Vec3 direction) const { return radius + glm::dot(glm::abs(direction), core); }
    /// From the nearest point of the core to a point of its own space.
    Vec3 offsetFromCore(Vec3 point) const { return point - glm::clamp(point, -core, core); }
};

/// A sphere on its way along a ray; with no radius, the ray itself.
struct Sweep {
    Ray ray;
    float radius = 0;
    float length = 0;
};

struct SurfaceHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A shape made ready for Bullet, and the geometric questions that it answers.
class Solid {
public:
    explicit Solid(ColliderShape shape);
    ~Solid();

    const ColliderShape& shape() const { return shape_; }
    btCollisionShape& bullet() const { return *bullet_; }

    /// Nothing for a sweep that starts inside.
    std::optional<SurfaceHit> cast(const Pose& pose, const Sweep& sweep) const;
    bool reachesSphere(const Pose& pose, Vec3 centre, float radius) const;
    bool overlaps(const Pose& pose, const Solid& other, const Pose& otherPose) const;

private:
    std::optional<SurfaceHit> castAtCore(const Sweep& local) const;
    std::optional<SurfaceHit> castAtMesh(const Sweep& local) const;

    ColliderShape shape_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> bullet_;
};

}  // namespace tocalune
