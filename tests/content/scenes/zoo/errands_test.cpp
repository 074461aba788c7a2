/*
 * Plays the zoo's chain of tasks through the buttons and the guiding line, and disturbs it with
 * crashes, restarts, random play, contradictory saves and misplaced things. A fixture keeps one
 * data folder across several runs of the game, so progress has to survive through the saved files.
 * Its step helper picks the next action from what is on screen, and the tests repeat it until the
 * task changes.
 */
#include <gmock/gmock.h>

#include "content/scenes/zoo/layout.h"
#include "content/templates/items.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/player/player_controller.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/tasks/errand.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"
#include "platform/files/data_folder.h"
#include "support/scene_pilot.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

namespace fs = std::filesystem;

/// The real zoo, played through the screen.
class Errands : public testing::Test {
protected:
    Errands() { start(); }

    void start() {
        // Builds a fresh game on the same folder, so whatever was saved before is loaded again.
        pilot.emplace("Tocalune", 30, data.path());
        play({"wait 0.3"});
    }
    void play(std::initializer_list<std::string> lines) { pilot->play(lines); }

    /// Begins a new run on the files as they are now, without what a shutdown would add.
    void crash() {
        const TemporaryFolder snapshot;
        constexpr auto everything = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        // The copy must be taken before the pilot is reset, since shutting down may still write to
        // the folder.
        fs::copy(data.path(), snapshot.path(), everything);
        pilot.reset();
        // If the snapshot has no preferences file, copying it back would leave the one written at
        // shutdown in place.
        fs::remove(data.path() / "preferences.json");
        fs::copy(snapshot.path(), data.path(), everything);
        start();
    }

    /// Does the one thing that the screen suggests, taking a short cut along the line.
    void takeStep() {
        play({"closeads"});
        // The order matters: a button that is showing is used first, and walking along the line is
        // the last resort.
        if (shown("actionButton")) {
            play({"tap actionButton"});
        } else if (shown("interactButton")) {
            play({"tap interactButton", "wait 1"});
        } else if (shown("talkButton") && leadsTo("Elephant")) {
            play({"tap talkButton", "wait 1"});
        } else if (shown("Beacon") && leadsTo("Beacon")) {
            // For the gate and the apple the thing has another name than the task. For other tasks
            // the two are the same, as with CapPick.
            const std::string thing = isCurrentTask(task_id::openGate)    ? "GateKey"
                                      : isCurrentTask(task_id::giveApple) ? "Apple"
                                                                          : task();
            play({"warp " + thing, "tap pickBtn"});
        } else {
            // Stops 1.4 units short of the line's end and waits for buttons to appear there.
            play({"warp Destination 1.4", "wait 1.2"});
        }
        play({"wait 0.1"});
    }
    /// False if the current task is still to do after that many steps.
    bool workOnTask(int steps = 15) {
        const std::string current = task();
        // Stops as soon as the task changes, so no step is spent on the next one.
        for (int i = 0; i < steps && task() == current; ++i) takeStep();
        return task() != current;
    }
    /// Has the tasks before that one done, and begins the scene afresh.
    void skipTo(const std::string& taskID) {
        while (task() != taskID) TaskManager::Instance->CompleteTask(task());
        // The gate keeps its state under a key of its own, so that key is set to agree with the
        // completed task.
        if (TaskManager::Instance->IsTaskCompleted(task_id::openGate))
            preferences().setInt("GateOpened_OpenGateWithKey", 1);
        // The scene is loaded again so that its objects are set up from this progress.
        play({"load Tocalune", "wait 1.2"});
    }
    static Object& hold(const Template& item) {
        Object& object = instantiate(item);
        PlayerController::Instance->HoldItem(object);
        return object;
    }

    static std::string task() {
        // No task is current once the chain is done, and "none" lets the tests wait for that.
        const TaskData* current = TaskManager::Instance->currentTask;
        return current ? current->taskID : "none";
    }
    static bool shown(const char* name) { return static_cast<bool>(findByName(name)); }
    /// Whether the line ends at it, or just short of it where it is to be picked up.
    static bool leadsTo(const char* name) {
        // Height is ignored. Both objects must exist, because they are used unchecked.
        return glm::length(horizontal(findByName("Destination")->position() - findByName(name)->position())) < 2;
    }

    // Declared before the pilot, so the folder is removed after the game has shut down.
    TemporaryFolder data;
    std::optional<ScenePilot> pilot;
};

class InterruptedErrands : public Errands, public testing::WithParamInterface<std::string> {
protected:
    void interrupt() {
        // The parameter chooses between losing the run without a shutdown and restarting through
        // the pause menu.
        if (GetParam() == "Crash") {
            crash();
        } else {
            play({"closeads", "tap PauseBtn", "tap RestartFunction", "wait 0.3"});
        }
    }
};

TEST_P(InterruptedErrands, CanBeFinishedAfterAnyStep) {
    for (std::size_t position = 0; position < TaskManager::Instance->allTasks.size(); ++position) {
        const std::string current = task();
        // Tasks must come in their listed order, so an interruption may neither skip one nor go
        // back to an earlier one.
        ASSERT_EQ(current, TaskManager::Instance->allTasks[position].taskID);
        // Each attempt gets one step more than the last. A task that starts over each time and
        // needs three steps is cut off after one, then after two, and is done on the third
        // attempt.
        for (int steps = 1; task() == current; ++steps) {
            ASSERT_LT(steps, 15) << current;
            workOnTask(steps);
            interrupt();
        }
    }
    // With the last task done the chain begins again, and the marks of placed things must be
    // cleared with it.
    play({"expect task PressTrunk within 6", "expect pref CameraPickPlaced none", "wait 0.3"});
    EXPECT_FALSE(findByName("CapPick")->parent());
    EXPECT_TRUE(workOnTask());
}

// The parameter becomes the end of the test's name, as in
// By/InterruptedErrands.CanBeFinishedAfterAnyStep/Crash.
INSTANTIATE_TEST_SUITE_P(By, InterruptedErrands, testing::Values("Crash", "Restart"),
                         [](const auto& test) { return test.param; });

TEST_F(Errands, CanBeFinishedAfterRandomPlay) {
    // Random play is let loose at four stages of the chain, each starting where the one before was
    // finished.
    for (const std::string lastDone : {task_id::pressTrunk, task_id::openGate, task_id::giveApple, task_id::cap}) {
        play({"warp Destination 3", "random 15", "closeads", "load Tocalune", "wait 1.2"});
        while (!TaskManager::Instance->IsTaskCompleted(lastDone)) ASSERT_TRUE(workOnTask()) << task();
    }
    while (task() != "none") ASSERT_TRUE(workOnTask()) << task();
}

TEST_F(Errands, ASaveThatContradictsItselfLeavesNoDeadEnd) {
    // The index says that the cap is still to be fetched, while the other key says that it has
    // been placed.
    preferences().setInt("TaskManager_Progress_Index", 3);
    preferences().setInt("CapPickPlaced", 1);
    preferences().save();
    play({"wait 0.1"});
    // A new run is needed for the contradictory values to be read at startup.
    crash();
    play({"wait 2", "expect task CapPick", "walk 0 -21"});
    EXPECT_TRUE(workOnTask());
}

TEST_F(Errands, AGateLeftWhileOpeningCompletesItsTaskAndOwesNoKey) {
    skipTo(task_id::openGate);
    // The gate is saved as open while its task is still current, and this is the moment at which
    // the scene is left.
    play({"expect held GateKey", "walk MainGate", "expect pref GateOpened_OpenGateWithKey 1",
          "expect task OpenGateWithKey"});
    play({"load Tocalune", "wait 1.5", "expect task GiveAppleToMonkey", "expect held none"});
}

TEST_F(Errands, AGiftDropsWhatTheHandHeld) {
    const Object& banana = hold(items::banana());
    ASSERT_TRUE(workOnTask());
    play({"expect held GateKey", "expect shown eatBtn no"});
    // The banana still exists but hangs on nothing, so it was dropped and not swapped out of
    // existence.
    EXPECT_FALSE(banana.parent());
}

TEST_F(Errands, AThrownKeyIsFetchedAgainForTheElephantHasNoSpare) {
    skipTo(task_id::openGate);
    play({"tap throwBtn", "wait 3"});
    EXPECT_TRUE(leadsTo("GateKey"));

    // The button is offered, yet the count stays at one key and the hand stays empty.
    play({"walk Elephant 1.8", "tap talkButton", "wait 1", "expect text actionButton \"Take Gate Key\"",
          "tap actionButton", "wait 0.5", "expect held none", "expect count GateKey 1"});
    EXPECT_TRUE(leadsTo("GateKey"));
    play({"warp GateKey", "tap pickBtn", "expect held GateKey"});
    EXPECT_TRUE(workOnTask());
}

TEST_F(Errands, TheLineLeadsBackAndForthWhenTheKeyIsPickedUpAtTheGate) {
    skipTo(task_id::openGate);
    // Takes away the key that comes with this stage, so that the monkey arrives at the gate
    // without one.
    player_hand::item()->destroy();
    play({"walk MainGate"});
    hold(items::gateKey());
    // Holding the key at the gate is not enough to open it at once. Following the line from there
    // must finish the task.
    play({"wait 0.5", "expect pref GateOpened_OpenGateWithKey none", "follow",
          "expect task GiveAppleToMonkey within 3"});
}

TEST_F(Errands, TheElephantReplacesAnEatenApple) {
    skipTo(task_id::giveApple);
    play({"follow", "tap talkButton", "expect held Apple within 6", "tap eatBtn", "expect held none within 1"});
    play({"follow", "tap talkButton", "expect held Apple within 6"});
    EXPECT_TRUE(workOnTask());
}

TEST_F(Errands, AThingThrownOutOfReachComesBack) {
    skipTo(task_id::cap);
    for (const Vec3& landing : {layout::pond, findByName("Rollercoaster")->position()}) {
        findByName("CapPick")->setPosition(landing + worldUp);
        play({"wait 5"});
        // The cap must be back within half a unit of where it is first lost.
        EXPECT_TRUE(near(horizontal(findByName("CapPick")->position()), layout::lostCap, 0.5f));
    }
}

TEST_F(Errands, TheLineGoesRoundThePenAndFollowsACageThatWasCarriedOff) {
    skipTo(task_id::giveApple);
    findByName("Player")->setPosition(layout::cage + Vec3{11, 1, 4});
    Object& cage = *findByName("BabyMonkeyCage");
    // Taken before the cage is picked up, to show that being carried and put down does not change
    // its size.
    const Vec3 fullSize = cage.worldScale();
    PlayerController::Instance->HoldItem(cage);
    play({"wait 0.1", "follow", "tap talkButton", "expect held Apple within 6", "wait 1"});
    EXPECT_TRUE(near(cage.worldScale(), fullSize));
    play({"follow", "tap interactButton", "expect task CapPick within 4"});
    EXPECT_TRUE(layout::yard.holds(findByName("BabyMonkey")->position()));
}

TEST_F(Errands, TheLineLeadsRoundWhatIsTooLargeToSideStep) {
    // Each pair gives a start for the player and a place for the cap, with the obstacle between
    // them.
    const std::pair<Vec3, Vec3> ways[]{
        {{-40, 0, 7}, {-19, 0, 7}},      // the shop
        {{-37, 0, -20}, {-30, 0, -2}},   // the pens
        {{25, 0, 11}, {35, 0, 19}},      // the picnic lawn's hedge
        {{-20, 0, 37}, {-41, 0, 22.5f}}  // the rollercoaster
    };
    skipTo(task_id::cap);
    for (const auto& [from, to] : ways) {
        findByName("Player")->setPosition(from + worldUp);
        findByName("CapPick")->setPosition(to + worldUp * 0.3f);
        // Walks along the line itself, so a line drawn through the obstacle would leave the player
        // stuck short of the cap.
        play({"wait 0.1", "follow 0.3"});
        EXPECT_TRUE(near(horizontal(findByName("Player")->position()), to, 2));
    }
}

TEST_F(Errands, TheBabyRagesAtTheWrongFoodOrTheWrongTime) {
    // First the wrong food at the right time, then the right food when another task is current.
    const std::pair<const char*, Template> cases[] = {{task_id::giveApple, items::banana()},
                                                      {task_id::cap, items::apple()}};
    for (const auto& [taskID, food] : cases) {
        skipTo(taskID);
        hold(food);
        play({"warp BabyMonkey", "expect shown hungryEmoji yes", "expect shown throwBtn no", "tap interactButton"});
        EXPECT_EQ(BabyMonkeyInteraction::Instance->monkeyAnimator->stateName(), baby_state::angry);
        play({"expect shown angryEmoji yes", "wait 2.6", "expect shown angryEmoji no", "expect shown hungryEmoji yes"});
        // Away from the baby the food can be thrown again, which shows that it was not eaten.
        play({"warp Elephant 4", "expect shown interactButton no", "expect shown throwBtn yes"});
        EXPECT_EQ(task(), taskID);
    }
}

TEST_F(Errands, TheElephantTakesOnlyWhatItAskedForAndWearsItFromThenOn) {
    skipTo(task_id::headphones);
    // Called directly, since the screen shows no button for handing over nothing.
    findFirst<ElephantTaskSystem>()->GiveHeadfoneToElephant();
    play({"expect text taskText \"You are not holding the headphones!\" within 3"});

    PlayerController::Instance->HoldItem(*findByName("GlassesPick"));
    play({"warp Elephant", "expect shown talkButton yes", "expect shown actionButton no"});
    findFirst<ElephantTaskSystem>()->GiveHeadfoneToElephant();
    play({"expect text taskText \"This is not my headphones!\" within 3"});

    PlayerController::Instance->HoldItem(*findByName("HeadFonePick"));
    findFirst<ElephantTaskSystem>()->GiveHeadfoneToElephant();
    const auto expectWornAt = [](float scale) {
        const Object& headphones = *findByName("HeadFonePick");
        EXPECT_TRUE(near(headphones.position(), findByName("HeadphonesSlot")->position()));
        EXPECT_TRUE(near(headphones.localScale(), Vec3(scale)));
    };
    play({"wait 1", "expect held none", "expect task WaterBottlePick"});
    expectWornAt(5);
    crash();
    // The scale differs between the two moments: 5 just after the handover, 6 when the headphones
    // are put back from the save.
    expectWornAt(6);
}

TEST_F(Errands, TypingShowsWholeCharactersAndTakesTwoBeatsForAnEmoji) {
    // In UTF-8 the accented letter takes two bytes and the emoji four, so cutting at single bytes
    // would show broken text.
    TaskManager::Instance->allTasks.front().taskDescription = "é📸x";
    findFirst<ElephantTaskSystem>()->typingSpeed = 1;
    TaskManager::Instance->AssignTask(task_id::pressTrunk);
    // Each turn lasts one second and looks in the middle of a beat. The repeated entry is the
    // emoji's second beat.
    for (const std::string typed : {"é", "é📸", "é📸", "é📸x"})
        play({"wait 0.5", "expect text taskText " + typed, "wait 0.5"});
}

}  // namespace
}  // namespace tocalune
