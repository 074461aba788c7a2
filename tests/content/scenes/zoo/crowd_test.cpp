/*
 * Runs the zoo's crowd for minutes of game time while visitors are hurt at random, then checks
 * that bodies are cleared and view points are given back. A second test knocks one visitor over
 * with a coconut and waits for it to leave. Both move time on through a helper that also closes
 * advertisements.
 */
#include <set>

#include "content/templates/items.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "support/crowd_fixture.h"
#include "support/scene_pilot.h"

namespace tocalune {
namespace {

using State = VisitorScript::State;

struct ZooCrowd : testing::Test {
    void pass(float seconds) {
        pilot.stage().wait(seconds);
        pilot.perform("closeads");
    }

    std::vector<Ref<VisitorScript>> living() const {
        std::vector<Ref<VisitorScript>> found;
        // The list can hold references to visitors that are already gone, and these test false.
        for (const Ref<Object>& visitor : spawner->activeVisitors) {
            if (visitor && !visitor->get<VisitorScript>()->isDead) found.push_back(visitor->get<VisitorScript>());
        }
        return found;
    }

    ScenePilot pilot{"Tocalune", 10};
    // Declared after the pilot, because the instance comes from the scene that the pilot loads.
    Ref<VisitorManagerScript> spawner = VisitorManagerScript::Instance;
};

TEST_F(ZooCrowd, OutlastsTenMinutesOfBurningShockingAndShooting) {
    // A fixed seed makes the choice of victims and weapons repeatable.
    Random chance(7);
    const std::array<const char*, 3> weapons{"Lighter", "ELectric", "Bullet"};
    // A hundred rounds of six seconds make the ten minutes.
    for (int round = 0; round < 100; ++round) {
        pass(6);
        if (const auto victims = living(); !victims.empty()) touch(chance.pick(victims), chance.pick(weapons));
    }
    EXPECT_LE(findAllByTag("Visitor").size(), 16U) << "bodies pile up";

    // Whoever comes from now on must find every view point free again.
    for (const auto& visitor : living()) visitor->Shock();
    std::set<int> watchedFrom;
    bool teased = false;
    for (int second = 0; second < 180 && !(teased && watchedFrom.size() == spawner->viewPoints.size()); ++second) {
        pass(1);
        for (const auto& visitor : living()) {
            if (visitor->currentState == State::Reacting) watchedFrom.insert(visitor->myViewIndex);
            teased |= visitor->currentState == State::Teasing;
        }
        const auto holders = std::ranges::count_if(spawner->activeVisitors, [](const Ref<Object>& visitor) {
            return visitor && visitor->get<VisitorScript>()->hasViewSlot;
        });
        // A slot that a dead or departed visitor failed to release would make the left side
        // larger. The check runs every second, so it fails close to the moment of the leak.
        ASSERT_EQ(std::ranges::count(spawner->viewOccupied, true), holders);
    }
    // One view point may go unseen within the 180 seconds, as the visitors' choice is left to
    // chance.
    EXPECT_GE(watchedFrom.size(), spawner->viewPoints.size() - 1);
    EXPECT_TRUE(teased);
}

// What sends it home is its visit, which goes on under the fall.
TEST_F(ZooCrowd, AVisitorKnockedOverByAThrowGoesHomeAndMakesRoom) {
    spawner->allowNaughtyVisitors = false;
    Ref<VisitorScript> visitor;
    for (int second = 0; second < 40 && !visitor; ++second) {
        pass(1);
        for (const auto& candidate : living()) {
            if (candidate->currentState == State::Reacting) visitor = candidate;
        }
    }
    const Vec3 above = visitor->object().position() + worldUp * 3.0f;
    // Thrown straight down from three units above, so it lands on the visitor.
    instantiate(items::coconut(), above).get<RigidBody>()->setVelocity({0, -8, 0});
    pass(1);
    EXPECT_TRUE(visitor->isReactingToHit);
    for (int second = 0; second < 60 && visitor; ++second) pass(1);
    // The reference turns false once the visitor has been destroyed.
    EXPECT_FALSE(visitor);
}

}  // namespace
}  // namespace tocalune
