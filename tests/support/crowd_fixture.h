/*
 * Sets up a small visitor scene for tests and drives it by hand. A test calls build first, which
 * fills in the spawner and the baby, then admit for a visitor, and then reaches to run the game
 * until that visitor gets to a state. The free function touch tells a visitor of a contact without
 * a collision.
 */
#pragma once

#include "content/models/person_looks.h"
#include "content/templates/visitors.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/visitors/visitor_manager_script.h"
#include "game/visitors/visitor_script.h"
#include "support/test_run.h"

namespace tocalune {

/// A spawner with two view points, a cage and a far-off player, all along the x axis. It spawns nobody by itself.
struct CrowdTest : testing::Test {
    using State = VisitorScript::State;

    void build(const std::function<void(VisitorManagerScript&)>& adjust = {}) {
        run.build([&](Scene& scene) {
            spawner = scene.add("Spawner").add<VisitorManagerScript>();
            spawner->spawnPoint = scene.add("Spawn", {8, 0, 0});
            spawner->spawnPoint1 = scene.add("Spawn", {8, 0, 1});
            spawner->spawnPoint2 = scene.add("Spawn", {8, 0, 2});
            spawner->viewPoints = {scene.add("View", {4, 0, 1}), scene.add("View", {4, 0, -1})};
            spawner->exitPoint = scene.add("Exit", {10, 0, 0});
            spawner->cageEntryPoint = scene.add("Entry", {4, 0, 0});
            spawner->cageInsidePoint = scene.add("Inside", {2, 0, 0});
            spawner->player = scene.add("Player", {50, 0, 0});
            spawner->babyMonkey = addBaby(scene);
            // Comes last, so that a test can override the settings above.
            if (adjust) adjust(*spawner);
        });
    }

    Object& addBaby(Scene& scene) {
        AnimationGraph graph;
        graph.state(baby_state::idle);
        graph.state(baby_state::angry);
        Object& object = scene.add("Baby");
        baby = object.add<Animator>(graph.compile());
        auto& interaction = object.add<BabyMonkeyInteraction>();
        interaction.monkeyAnimator = baby;
        interaction.setEnabled(false);
        return object;
    }

    Ref<VisitorScript> admit(bool naughty = false) {
        Object& visitor = instantiate(naughty ? visitors::naughtyOnes()[0] : visitors::dayTrippers()[0], {8, 0, 0});
        // The spawner's own setup runs on a visitor made here, so that the test picks the moment
        // and the kind.
        spawner->SetupVisitor(visitor, naughty);
        return visitor.get<VisitorScript>();
    }

    bool reaches(const Ref<VisitorScript>& visitor, State state, float limit = 30) {
        // The reference is tested before each look at the state, because the visitor may be
        // destroyed during the wait.
        return run.waitUntil([&] { return visitor && visitor->currentState == state; }, limit);
    }

    TestRun run;
    Ref<VisitorManagerScript> spawner;
    Ref<Animator> baby;
};

/// Tells the visitor of a contact with something that has this tag.
inline void touch(const Ref<VisitorScript>& visitor, const std::string& tag) {
    // Made 50 below the scene's points, which lie at height 0, to keep its collider away from
    // them.
    Object& thing = createObject("Thing", {0, -50, 0});
    thing.tag = tag;
    static_cast<Behaviour&>(*visitor).onContact({thing.add<SphereCollider>(), {}, worldUp, {}});
    thing.destroy();
}

}  // namespace tocalune
