/*
 * Follows a visitor spawner through its bookkeeping: which view slots are taken, who holds the
 * cage and who counts as active. Each test calls build first, with a callback where the set-up
 * differs, then admits visitors or lets the spawner bring them. Deaths and waiting times are then
 * played out to see that slots and cage are given back once, and to the right visitor.
 */
#include "game/player/damage_receiver.h"
#include "game/tasks/task_manager.h"
#include "support/crowd_fixture.h"

namespace tocalune {
namespace {

using Spawner = CrowdTest;

TEST_F(Spawner, DisablesItselfWithoutViewPoints) {
    build([](auto& made) { made.viewPoints.clear(); });
    EXPECT_FALSE(spawner->enabled());
    EXPECT_EQ(run.log.count("❌ No view points assigned!"), 1);
}

TEST_F(Spawner, FillsTheViewPointsAtItsPaceFromEachSpawnPointInTurn) {
    build([](auto& made) { made.normalVisitorPrefabs = visitors::dayTrippers(); });
    // The first visitor is there before 4.9 s and the second comes between 4.9 and 5.1 s, which
    // fits a pace of 5 s.
    run.wait(4.9f);
    EXPECT_EQ(spawner->activeVisitors.size(), 1U);
    ASSERT_TRUE(run.waitUntil([&] { return spawner->activeVisitors.size() == 2; }, 0.2f));
    EXPECT_TRUE(near(spawner->activeVisitors[1]->position(), {8, 0, 1}));
    // Two view points allow two visitors, so ten more seconds must not bring a third.
    run.wait(10);
    EXPECT_EQ(spawner->activeVisitors.size(), 2U);
    EXPECT_EQ(spawner->viewOccupied, (std::vector{true, true}));
    EXPECT_EQ(spawner->currentSpawnIndex, 2);
}

TEST_F(Spawner, KeepsOneVisitorForTheCurrentTaskEvenWithItsLoopOff) {
    build([](auto& made) {
        made.normalVisitorPrefabs = visitors::taskVisitors();
        made.spawningActive = false;
    });
    TaskData task{.taskID = task_id::glasses};
    run.build([&](Scene& scene) {
        spawner->taskManager = scene.add("Tasks").add<TaskManager>();
        // With the manager switched off, the current task is whatever the test sets by hand.
        spawner->taskManager->setEnabled(false);
    });
    spawner->taskManager->currentTask = &task;
    run.wait(1);
    ASSERT_EQ(spawner->activeVisitors.size(), 1U);
    EXPECT_EQ(spawner->activeVisitors[0]->name, people::professor.name);

    spawner->activeVisitors[0]->destroy();
    // A replacement must not come within 1.8 s of the loss, but must be there by 6.8 s, and only
    // one of them.
    run.wait(1.8f);
    EXPECT_FALSE(spawner->IsTaskVisitorPresent(task_id::glasses)) << "came within the cool-down";
    run.wait(5);
    EXPECT_TRUE(spawner->IsTaskVisitorPresent(task_id::glasses));
    EXPECT_EQ(spawner->activeVisitors.size(), 1U);
    // The task is a local variable, while the manager lives on until the fixture is torn down.
    // Clearing the pointer keeps it from dangling.
    spawner->taskManager->currentTask = nullptr;
}

TEST_F(Spawner, HoldsANaughtyVisitorBackUntilTheCageIsFreeButNoLongerThanTenSeconds) {
    build();
    const auto first = admit(true);
    const auto second = admit(true);
    ASSERT_TRUE(reaches(first, State::Teasing));
    EXPECT_EQ(second->currentState, State::Waiting);
    ASSERT_TRUE(reaches(second, State::Teasing));
    // The cage is held on the way in and given back within two frames of the start of the teasing.
    run.frame(2);
    EXPECT_FALSE(spawner->isCageOccupied);

    // Nobody will free a cage that is taken by hand, so the third visitor can get in only by
    // waiting out its limit. It must still be held at 10.4 s and be walking by 11.6 s.
    spawner->isCageOccupied = true;
    const auto third = admit(true);
    EXPECT_FALSE(reaches(third, State::WalkingToView, 10.4f));
    EXPECT_TRUE(reaches(third, State::WalkingToView, 1.2f));
}

TEST_F(Spawner, EveryKindOfDeathGivesBackTheViewSlotAndTheCageOnce) {
    build();
    const std::vector<std::pair<std::string, std::function<void(const Ref<VisitorScript>&)>>> deaths{
        {"fire", [](const auto& visitor) { touch(visitor, "Lighter"); }},
        {"shock", [](const auto& visitor) { visitor->Shock(); }},
        {"bullet", [](const auto& visitor) { touch(visitor, "Bullet"); }},
        {"punch", [](const Ref<VisitorScript>& visitor) { visitor->object().get<DamageReceiver>()->TakeDamage(100); }},
    };
    for (const auto& [name, kill] : deaths) {
        SCOPED_TRACE(name);
        const auto normal = admit();
        const auto naughty = admit(true);
        // The naughty visitor must be on its way in when it dies, since that is when it holds the
        // cage.
        ASSERT_TRUE(reaches(naughty, State::WalkingToView));
        kill(normal);
        kill(naughty);
        // Fire is the slowest of these deaths: a burning visitor is gone only after about 6 s,
        // hence the limit of 6.2 s.
        ASSERT_TRUE(run.waitUntil([&] { return spawner->activeVisitors.empty() && !spawner->isCageOccupied; }, 6.2f));
        EXPECT_FALSE(spawner->viewOccupied[0]);

        // What is left of the dead must not free what has been claimed since.
        spawner->viewOccupied[0] = spawner->isCageOccupied = true;
        // Some deaths have removed the body by now and left an empty reference, while a shot
        // visitor still lies there and is destroyed here.
        for (const auto& body : {normal, naughty}) {
            if (body) body->object().destroy();
        }
        run.wait(1);
        EXPECT_TRUE(spawner->viewOccupied[0] && spawner->isCageOccupied);
        spawner->viewOccupied[0] = spawner->isCageOccupied = false;
    }
}

TEST_F(Spawner, LateNewsOfADeathLeavesTheCageToItsNextHolder) {
    build();
    const auto shot = admit(true);
    const auto next = admit(true);
    ASSERT_TRUE(reaches(shot, State::WalkingToView));
    touch(shot, "Bullet");
    // Within 3.1 s the cage has passed to the next visitor. A release by the dead one that came
    // after that would clear the flag under the new holder.
    run.wait(3.1f);
    ASSERT_EQ(next->currentState, State::WalkingToView);
    EXPECT_TRUE(spawner->isCageOccupied);
}

}  // namespace
}  // namespace tocalune
