/*
 * Shared ground for the physics tests: a run set to one physics step per frame, helpers that
 * create common bodies, and a recorder that turns physics callbacks into lines of text. A test
 * adds the recorder to an object, runs frames, then reads the lines or the details of the first
 * contact.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "support/test_run.h"

namespace tocalune {

/// Writes down what physics tells its object.
struct TouchRecorder : Behaviour {
    using Lines = std::vector<std::string>;

    Lines heard;
    // Optional; called after a line is added, so it can already see that line.
    std::function<void()> reaction;

    // Of the first contact
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;

    void onTriggerEnter(Collider& other) override { hear("enter", other); }
    void onTriggerExit(Collider& other) override { hear("exit", other); }
    void onContact(const Contact& contact) override {
        // Must be checked before hear() adds its line. The fields stay at zero if a trigger was
        // heard before the first contact.
        if (heard.empty()) {
            point = contact.point;
            normal = contact.normal;
            relativeVelocity = contact.relativeVelocity;
        }
        hear("hit", contact.other);
    }
    void hear(const std::string& what, const Collider& other) {
        heard.push_back(what + " " + other.object().name);
        if (reaction) reaction();
    }
};

/// A run in which each frame is one physics step, and the layer `ghost` meets nothing on the default layer.
class PhysicsFixture : public testing::Test {
protected:
    static constexpr Layer ghost{20};

    PhysicsFixture() { run.frameTime = physicsStep; }

    // Built before the run, which takes the layer rules when it is constructed.
    static Catalogue catalogue() {
        Catalogue catalogue;
        catalogue.layers.separate(ghost, {Layer::Default});
        return catalogue;
    }
    static Object& addBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
        return createObject(name, position).add<BoxCollider>(size).object();
    }
    /// Its top is at height 0.
    static Object& addGround() { return addBox("Ground", {0, -1, 0}, {200, 2, 200}); }
    static RigidBody& addBall(Vec3 position, float radius = 0.25f) {
        Object& ball = createObject("Ball", position);
        ball.add<SphereCollider>(radius);
        return ball.add<RigidBody>();
    }
    // The capsule is 2 tall in total, so its centre rests 1 above the floor. Frozen rotation keeps
    // it from tipping over.
    static RigidBody& addWalker(Vec3 position) {
        Object& walker = createObject("Walker", position);
        walker.add<CapsuleCollider>(0.35f, 2.0f);
        return walker.add<RigidBody>().freeze(Freeze::Rotation);
    }

    TestRun run{catalogue()};
};

}  // namespace tocalune
