/*
 * Builds Bullet shapes from collider shapes and answers casts and overlap tests on them. Boxes,
 * spheres and capsules are a core with a radius around it, so most of their questions come down to
 * the distance from a point to that core; only meshes, and pairs of convex shapes that the simple
 * tests leave open, go through Bullet. Questions are first moved into the shape's own space, and
 * the answers to casts are moved back. A Solid's shape stays as it was built, so a change of size
 * takes a new Solid.
 */
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/graphics/mesh.h"

namespace tocalune {

namespace {

constexpr float smallestExtent = 0.001f;  // what is left of a shape at zero scale
constexpr float castTolerance = 0.0001f;
constexpr int mostCastSteps = 32;

std::unique_ptr<btTriangleMesh> trianglesOf(const Mesh& mesh, Vec3 scale) {
    auto triangles = std::make_unique<btTriangleMesh>();
    // The scale is worked into the corners, so the Bullet shape itself carries none.
    const auto corner = [&](std::size_t i) { return toBullet(mesh.vertices[mesh.triangles[i]] * scale); };
    // Indices left over at the end that do not make up a triangle are dropped.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return triangles;
}

std::unique_ptr<btCollisionShape> convexShapeOf(const ColliderShape& shape) {
    if (shape.radius == 0) return std::make_unique<btBoxShape>(toBullet(shape.core));
    // Bullet measures a capsule's height between the centres of its caps, which is twice the
    // core's half extent.
    if (shape.core.x > 0) return std::make_unique<btCapsuleShapeX>(shape.radius, 2 * shape.core.x);
    if (shape.core.y > 0) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.core.y);
    if (shape.core.z > 0) return std::make_unique<btCapsuleShapeZ>(shape.radius, 2 * shape.core.z);
    return std::make_unique<btSphereShape>(shape.radius);
}

/// Whether a convex shape at the origin touches another.
bool convexesTouch(const btConvexShape& first, const btConvexShape& second, const btTransform& secondPose) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform::getIdentity();
    input.m_transformB = secondPose;
    btPointCollector closest;
    btGjkPairDetector(&first, &second, &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // GJK gives the gap between shapes that are apart; for shapes sunk into each other the
    // penetration solver supplies a depth, which arrives as a negative distance.
    return closest.m_hasResult && closest.m_distance <= 0;
}

/// Whether a shape at the origin, a mesh or not, touches a convex one.
bool touches(const btCollisionShape& shape, const btConvexShape& convex, const btTransform& convexPose) {
    if (shape.isConvex()) return convexesTouch(static_cast<const btConvexShape&>(shape), convex, convexPose);

    struct TriangleTest : btTriangleCallback {
        TriangleTest(const btConvexShape& tested, const btTransform& at) : convex(tested), pose(at) {}
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle and report touches from a
            // distance.
            triangle.setMargin(0);
            // The walk over the triangles cannot be stopped from here, so after the first touch
            // the rest merely skip the costly test.
            found = found || convexesTouch(triangle, convex, pose);
        }
        const btConvexShape& convex;
        const btTransform& pose;
        bool found = false;
    } test(convex, convexPose);
    // Only triangles whose boxes meet the convex shape's box are handed to the test.
    btVector3 low;
    btVector3 high;
    convex.getAabb(convexPose, low, high);
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&test, low, high);
    return test.found;
}

}  // namespace

ColliderShape ColliderShape::box(Vec3 halfSize) {
    // The lower limit also keeps a box of no size from passing for a sphere, which is told by a
    // core of zero.
    return {.core = glm::max(halfSize, Vec3(smallestExtent))};
}

ColliderShape ColliderShape::sphere(float radius) {
    return {.radius = std::max(radius, smallestExtent)};
}

ColliderShape ColliderShape::capsule(float radius, float height, int axis) {
    ColliderShape shape = sphere(radius);
    // The height includes both caps. Radius 0.5 and height 2 give a half extent of 0.5; height 0.8
    // would give -0.1, so it becomes 0 and the capsule is a sphere.
    shape.core[axis] = std::max(height / 2 - shape.radius, 0.0f);
    return shape;
}

ColliderShape ColliderShape::surface(std::shared_ptr<const Mesh> mesh, Vec3 scale) {
    // A mesh without triangles becomes a sphere of radius 0.001 and is treated as convex from then
    // on.
    if (mesh->triangles.empty()) return sphere(0);
    return {.mesh = std::move(mesh), .meshScale = scale};
}

bool ColliderShape::resembles(const ColliderShape& other) const {
    // Meshes are compared by pointer, not by content.
    return mesh == other.mesh && alike(meshScale, other.meshScale) && alike(core, other.core) &&
           alike(Vec3(radius), Vec3(other.radius));
}

Solid::Solid(ColliderShape shape) : shape_(std::move(shape)) {
    if (shape_.mesh) {
        triangles_ = trianglesOf(*shape_.mesh, shape_.meshScale);
        // The Bullet shape refers to the triangles without owning them. triangles_ is declared
        // before bullet_ and so is destroyed after it.
        bullet_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
    } else {
        bullet_ = convexShapeOf(shape_);
    }
}

// Defined here, where the Bullet types held by the pointers are complete and can be deleted.
Solid::~Solid() = default;

std::optional<SurfaceHit> Solid::cast(const Pose& pose, const Sweep& sweep) const {
    if (reachesSphere(pose, sweep.ray.origin, sweep.radius)) return std::nullopt;
    Sweep local = sweep;
    // Turning and shifting keep lengths, so the radius, the length and the distance of the hit
    // need no conversion.
    local.ray = {pose.toLocal(sweep.ray.origin), glm::conjugate(pose.rotation) * sweep.ray.direction};
    const auto hit = shape_.mesh ? castAtMesh(local) : castAtCore(local);
    if (!hit) return std::nullopt;
    return SurfaceHit{pose.toWorld(hit->point), pose.rotation * hit->normal, hit->distance};
}

// Newton's method on the distance to the shape. That distance is convex along the ray, so no step overshoots, and
// once it stops shrinking there is no hit.
std::optional<SurfaceHit> Solid::castAtCore(const Sweep& local) const {
    // Adding the sweep's radius to the shape's turns the moving sphere into a point: radius 0.2
    // against a capsule of radius 0.5 touches once the centre is 0.7 from the core.
    const float clearance = shape_.radius + local.radius;
    Vec3 centre = local.ray.origin;
    Vec3 normal = -local.ray.direction;
    float travelled = 0;
    // The test on travelled comes before a hit is accepted, so one beyond the length is not
    // reported. Running out of steps counts as a miss.
    for (int i = 0; i < mostCastSteps && travelled <= local.length; ++i) {
        const Vec3 offset = shape_.offsetFromCore(centre);
        const float distance = glm::length(offset);
        // With the centre right on the core there is no offset to go by, and the last normal
        // stands.
        if (distance > 0) normal = offset / distance;
        const float approach = -glm::dot(normal, local.ray.direction);
        if (approach <= 0) break;
        const float gap = distance - clearance;
        if (gap <= castTolerance) return SurfaceHit{centre - normal * (local.radius + gap), normal, travelled};
        // Stopping just short leaves an offset to read the normal from.
        const float step = (gap - castTolerance / 2) / approach;
        centre += local.ray.direction * step;
        travelled += step;
    }
    return std::nullopt;
}

std::optional<SurfaceHit> Solid::castAtMesh(const Sweep& local) const {
    constexpr float farthest = 10000;  // Bullet takes two end points, so the sweep must have an end
    const float length = std::min(local.length, farthest);
    const btTransform from = toBullet(Pose{local.ray.origin});
    const btTransform to = toBullet(Pose{local.ray.at(length)});
    // Bullet wants an object to report hits on. A blank one will do, since the sweep is already in
    // the mesh's space and only the point, normal and fraction are read.
    btCollisionObject target;
    if (local.radius == 0) {
        btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &target, bullet_.get(), btTransform::getIdentity(), hit);
        if (!hit.hasHit()) return std::nullopt;
        // The fraction is of the shortened length: 0.002 of an endless ray, cut to 10000, is a
        // distance of 20.
        return SurfaceHit{fromBullet(hit.m_hitPointWorld), fromBullet(hit.m_hitNormalWorld),
                          static_cast<float>(hit.m_closestHitFraction) * length};
    }
    const btSphereShape sphere(local.radius);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, bullet_.get(), btTransform::getIdentity(), hit, 0);
    if (!hit.hasHit()) return std::nullopt;
    return SurfaceHit{fromBullet(hit.m_hitPointWorld), fromBullet(hit.m_hitNormalWorld),
                      static_cast<float>(hit.m_closestHitFraction) * length};
}

bool Solid::reachesSphere(const Pose& pose, Vec3 centre, float radius) const {
    const Vec3 local = pose.toLocal(centre);
    // A mesh is only a surface, so a bare point is never counted as touching it.
    if (shape_.mesh) return radius > 0 && touches(*bullet_, btSphereShape(radius), toBullet(Pose{local}));
    return glm::length(shape_.offsetFromCore(local)) <= shape_.radius + radius;
}

bool Solid::overlaps(const Pose& pose, const Solid& other, const Pose& otherPose) const {
    // touches needs its second shape to be convex, so a mesh on the other side trades places with
    // this one. Two meshes never overlap.
    if (other.shape_.mesh) return !shape_.mesh && other.overlaps(otherPose, *this, pose);
    // The inner spheres settle most cases, and all that have a sphere in them.
    if (reachesSphere(pose, otherPose.position, other.shape_.innerRadius())) return true;
    // A sphere's inner sphere is the sphere itself, so the test above was already exact.
    if (other.shape_.isSphere()) return false;
    if (shape_.isSphere()) return other.reachesSphere(otherPose, pose.position, shape_.radius);
    return touches(*bullet_, static_cast<const btConvexShape&>(*other.bullet_),
                   toBullet(pose).inverseTimes(toBullet(otherPose)));
}

}  // namespace tocalune
