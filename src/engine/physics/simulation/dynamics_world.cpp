/*
 * Runs Bullet's step and settles what its contacts mean to the engine. The dispatcher first
 * rejects body pairs in which no two colliders may meet. solveConstraints then goes over the
 * manifolds, clears unwanted ones, gives the rest their friction and bounce and reports them to
 * Touches, all before Bullet solves them. Spin is capped after that, before the bodies are moved.
 * The casts here rely on the world holding nothing but BulletBody objects.
 */
#include "engine/physics/simulation/dynamics_world.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/placed_collider.h"
#include "engine/physics/simulation/touches.h"

namespace tocalune {

namespace {

constexpr btScalar leastBounceSpeed = 1;   // slower impacts do not rebound, so that things come to rest
constexpr btScalar recoveryRate = 0.6f;    // the share of an overlap that one step undoes
constexpr btScalar restingDepth = 0.002f;  // left alone, or a resting contact would come and go
constexpr float slidingSpeed = 0.1f;       // above it dynamic friction holds, below it static

const BulletBody& ours(const btCollisionObject* object) {
    return *static_cast<const BulletBody*>(object);
}

const PhysicsMaterial& materialOf(const PlacedCollider& placed) {
    static const PhysicsMaterial standard;
    return placed.collider().material ? *placed.collider().material : standard;
}

float combined(float a, float b, Combine way) {
    switch (way) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) / 2;
}

void applyMaterials(btManifoldPoint& point, const PhysicsMaterial& a, const PhysicsMaterial& b, bool sliding) {
    const auto friction = sliding ? &PhysicsMaterial::dynamicFriction : &PhysicsMaterial::staticFriction;
    // The later way in Combine is the larger value, so Average with Minimum takes Minimum: 0.2 and
    // 0.6 give 0.2 instead of 0.4.
    point.m_combinedFriction = combined(a.*friction, b.*friction, std::max(a.frictionCombine, b.frictionCombine));
    point.m_combinedRestitution = combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

Vec3 velocityAt(const btRigidBody& body, const btVector3& point) {
    // Bullet wants the point relative to the centre of mass, and the result includes the spin.
    return fromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

/// A manifold holds the points between one collider of each body.
void prepare(btPersistentManifold& manifold, Touches& touches) {
    // The first point names the two colliders, so a manifold without points has to be left out.
    if (manifold.getNumContacts() == 0) return;
    const BulletBody& bodyA = ours(manifold.getBody0());
    const BulletBody& bodyB = ours(manifold.getBody1());
    PlacedCollider& a = bodyA.part(manifold.getContactPoint(0).m_index0);
    PlacedCollider& b = bodyB.part(manifold.getContactPoint(0).m_index1);
    // needsCollision passes a pair of bodies as soon as one pair of their parts may meet, so the
    // other parts are sorted out here.
    if (!a.mayMeet(b)) {
        manifold.clearManifold();
        return;
    }

    Touches::Impact impact;
    float leastGap = BT_LARGE_FLOAT;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3& at = point.getPositionWorldOnB();
        const Vec3 normal = fromBullet(point.m_normalWorldOnB);
        const Vec3 relative = velocityAt(bodyB, at) - velocityAt(bodyA, at);
        // The normal points from B to A, so B's velocity relative to A along it is positive while
        // they approach.
        const float closing = glm::dot(relative, normal);
        applyMaterials(point, materialOf(a), materialOf(b), glm::length(relative - normal * closing) > slidingSpeed);

        // The gap expected at the end of the step: points 0.03 apart that close at 3 meet if the
        // step lasts 0.01 seconds or more. Separating points keep their present gap.
        const float gap = static_cast<float>(point.getDistance()) - std::max(closing, 0.0f) * physicsStep;
        if (gap < leastGap) {
            leastGap = gap;
            impact = {fromBullet(at), normal, fromBullet(bodyB.getLinearVelocity() - bodyA.getLinearVelocity())};
        }
    }
    touches.noteClose(a, b, leastGap <= 0, impact);
}

}  // namespace

btDefaultCollisionConstructionInfo BulletMachinery::smallPools() {
    constexpr int pairs = 512;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = pairs;
    return pools;
}

bool BulletMachinery::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!a->isActive() && !b->isActive()) return false;
    for (const PlacedCollider* first : ours(a).parts) {
        for (const PlacedCollider* second : ours(b).parts) {
            if (first->mayMeet(*second)) return true;
        }
    }
    return false;
}

DynamicsWorld::DynamicsWorld(Touches& touches)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), touches_(touches) {
    // Bullet then updates the bounds of active objects only; an inactive one that is moved needs
    // its bounds updated separately.
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_restitutionVelocityThreshold = leastBounceSpeed;
    // Every overlap is undone by moving the bodies apart, never by giving them speed.
    info.m_splitImpulsePenetrationThreshold = 0;
    // Of an overlap of 0.012, the first 0.002 is left alone and 0.6 of the other 0.010 is undone,
    // which is 0.006 in one step.
    info.m_erp2 = recoveryRate;
    info.m_linearSlop = restingDepth;
}

void DynamicsWorld::advance() {
    // This bypasses stepSimulation with its substeps and leftover time: each call is exactly one
    // step of physicsStep.
    internalSingleStepSimulation(physicsStep);
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) prepare(*dispatcher.getManifoldByIndexInternal(i), touches_);
    btDiscreteDynamicsWorld::solveConstraints(info);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        static_cast<BulletBody*>(m_nonStaticRigidBodies[i])->limitSpin();
}

}  // namespace tocalune
