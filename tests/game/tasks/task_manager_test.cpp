/*
 * Follows a chain of three tasks through completion, restarts, scene changes and its end. A
 * listener records each announcement in order, which shows both what the manager did and what it
 * left out. Progress lives in the preferences, as an index and one key for each task, and a
 * restart of the run makes a new manager read it. The manager itself outlives a scene, so entering
 * again adds a second one that has to give way.
 */
#include "game/tasks/task_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "game/tasks/gate_interaction.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

using testing::ElementsAre;

const std::string indexKey = "TaskManager_Progress_Index";

/// Subscribes at its start, as the elephant and the guidance line do.
class Listener : public Behaviour {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}

private:
    void onStart() override {
        TaskManager::Instance->OnTaskAssigned.add(this, &Listener::hear, "assigned ");
        TaskManager::Instance->OnTaskCompleted.add(this, &Listener::hear, "completed ");
    }
    void hear(const char* what, const TaskData& task) { heard_.push_back(what + task.taskID); }

    std::vector<std::string>& heard_;
};

class TaskChain : public testing::Test {
protected:
    /// A scene with the tasks A, B and C, whose listener starts after the manager.
    void enterScene() {
        run.load("Tocalune");
        run.build([this](Scene& scene) {
            Object& place = scene.add("Place");
            // Only A has a destination, an object that belongs to the scene and goes with it.
            scene.add("Tasks").add<TaskManager>().allTasks = {{"A", "", false, place}, {"B"}, {"C"}};
            scene.add("Listener").add<Listener>(heard);
        });
        run.frame();
    }
    static TaskManager& manager() { return *TaskManager::Instance; }

    // Declared before the run so that it is destroyed after it, because the listeners in the run
    // hold a reference to it.
    std::vector<std::string> heard;
    TestRun run;
};

TEST_F(TaskChain, MovesOnlyForwardAndPastWhatIsDone) {
    enterScene();
    manager().CompleteTask("B");  // not the current one, and the chain moves on all the same
    // B is done, so assigning or completing it again is silent. The requests for "a" and "A"
    // together announce A once, and completing A then skips B and goes to C.
    manager().AssignTask("B");
    manager().AssignTask("a");
    manager().CompleteTask("B");
    manager().AssignTask("A");
    manager().CompleteTask("A");

    EXPECT_THAT(heard,
                ElementsAre("assigned A", "completed B", "assigned C", "assigned A", "completed A", "assigned C"));
    EXPECT_TRUE(manager().IsTaskCompleted("B"));
    EXPECT_FALSE(manager().IsTaskCompleted("unknown"));
}

TEST_F(TaskChain, GoesOnWhereTheLastRunStopped) {
    enterScene();
    manager().CompleteTask("A");
    run.restart();
    // Drops what the first run announced, so that the list shows the new one starts at B without
    // repeating A.
    heard.clear();
    enterScene();

    EXPECT_THAT(heard, ElementsAre("assigned B"));
    EXPECT_EQ(preferences().getInt("TaskManager_Progress_Task_0"), 1);
}

TEST_F(TaskChain, ALaterSceneHearsTheCurrentTaskWithItsOwnDestination) {
    enterScene();
    const Ref<TaskManager> first = TaskManager::Instance;
    enterScene();

    EXPECT_EQ(findAll<TaskManager>(), std::vector{first});
    EXPECT_THAT(heard, ElementsAre("assigned A", "assigned A"));
    // The first place went with its scene, so the kept manager must take the destination from the
    // new one.
    EXPECT_EQ(manager().currentTask->taskDestination, findByName("Place"));
}

TEST_F(TaskChain, ASavedIndexOutsideTheListEndsUpAtTheFirstTask) {
    // An index of -4 falls back to A at once. An index of 3 is one past the last task, so the
    // chain counts as ended and A comes only after the wait.
    for (const int index : {-4, 3}) {
        preferences().setInt(indexKey, index);
        run.restart();
        enterScene();
        EXPECT_EQ(manager().IsCurrentTask("A"), index < 0);
        EXPECT_TRUE(run.waitUntil([] { return manager().IsCurrentTask("A"); }));
    }
}

TEST_F(TaskChain, APauseDuringTheEndDoesNotSilenceTheNextRound) {
    enterScene();
    // The reference turns empty when the scene is unloaded, which marks the moment the next round
    // begins.
    const Ref<Object> oldScene = findByName("Place");
    for (const char* task : {"A", "B", "C"}) manager().CompleteTask(task);
    // The pause comes after the last task, while the end is already under way.
    audio().paused = true;
    ASSERT_TRUE(run.waitUntil([&] { return !oldScene; }));
    EXPECT_FALSE(audio().paused);
}

TEST_F(TaskChain, EndingAwayFromTheZooResetsItsOwnKeysAndLoadsNothing) {
    enterScene();
    for (const char* key : {"CapPickPlaced", "PlayerHasGateKey", GateInteraction::openedKey, "Coins"}) {
        preferences().setInt(key, 1);
    }
    for (const char* task : {"A", "B", "C"}) manager().CompleteTask(task);
    EXPECT_EQ(manager().currentTask, nullptr);
    run.load("MainMenu");
    // Long enough for an end that was still pending to have replaced the menu.
    run.wait(6);

    EXPECT_EQ(activeSceneName(), "MainMenu");
    // The index and the task keys go back to 0, the three keys of the finished round are removed,
    // and the coins stay.
    EXPECT_EQ(run.store.stored, (PreferenceValues{{"Coins", 1},
                                                  {indexKey, 0},
                                                  {"TaskManager_Progress_Task_0", 0},
                                                  {"TaskManager_Progress_Task_1", 0},
                                                  {"TaskManager_Progress_Task_2", 0}}));
}

}  // namespace
}  // namespace tocalune
