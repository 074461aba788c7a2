#pragma once

#include <btBulletDynamicsCommon.h>

namespace tocalune {

class Touches;

/// What Bullet's world is built on, which must be there before it and outlast it.
struct BulletMachinery {
    /// Leaves out the pairs of bodies that have no colliders which may meet.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Bullet's own pools take megabytes, for thousands of touching pairs. Pairs beyond a pool go on the heap.
    static btDefaultCollisionConstructionInfo smallPools();

    btDefaultCollisionConfiguration configuration{smallPools()};
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, with our own materials, layer table and spin limit at work around its solver.
class DynamicsWorld : private BulletMachinery, public btDiscreteDynamicsWorld {
public:
    explicit DynamicsWorld(Touches& touches);

    void advance();

private:
    void solveConstraints(btContactSolverInfo& info) override;

    Touches& touches_;
};

}  // namespace tocalune
