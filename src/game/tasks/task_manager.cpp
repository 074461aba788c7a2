/*
 * Runs the chain of tasks from the first to the last and then starts it over. Completing a task
 * marks it, tells the listeners, saves, hands out or removes the gate key and moves on to the next
 * open task. One instance survives scene changes, and it announces the current task again after
 * the zoo loads. When no open task is left, a routine shows the loading panel, resets the saved
 * state and reloads the zoo if the player is still there.
 */
#include "game/tasks/task_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/core/search.h"
#include "engine/core/tween.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/tasks/elephant_task_system.h"
#include "game/tasks/gate_interaction.h"
#include "game/tasks/player_hand.h"

namespace tocalune {
namespace {

// Seconds.
constexpr float bannerFadeOut = 0.2f;
constexpr float bannerFadeIn = 0.3f;
constexpr float keyRestoreDelay = 1;
constexpr float loadingPanelTime = 2;

const std::string zooScene = "Tocalune";
const std::string gateKey = "GateKey";  // the key's resource, name and tag

void putKeyInHand(const Template& recipe) {
    Object& key = player_hand::give(recipe, *PlayerController::Instance->KeyPositionInHand);
    key.name = gateKey;
    // The gate and RemoveGateKeyFromPlayer recognise the key by this tag, not by its name.
    key.tag = gateKey;
}

}  // namespace

bool isCurrentTask(std::string_view taskID) {
    return TaskManager::Instance && TaskManager::Instance->IsCurrentTask(taskID);
}

void TaskManager::onCreate() {
    if (Instance) {
        // The surviving manager keeps its progress but takes the destinations from the newcomer,
        // whose references belong to the scene just loaded.
        Instance->adoptDestinations(allTasks);
        Instance->announcementDue_ = true;
        object().destroy();
        return;
    }
    Instance = this;
    object().keepAcrossScenes();
}

void TaskManager::onStart() {
    LoadProgress();
    announcementDue_ = true;
}

void TaskManager::onUpdate() {
    if (std::exchange(announcementDue_, false)) announceProgress();
}

void TaskManager::adoptDestinations(const std::vector<TaskData>& tasks) {
    for (const TaskData& task : tasks) {
        if (const auto position = positionOf(task.taskID)) allTasks[*position].taskDestination = task.taskDestination;
    }
}

void TaskManager::announceProgress() {
    UpdateCurrentTaskUI();
    // While the ending runs, the chain is about to be reset, so no task is announced.
    if (ending_.running()) return;
    // LoadProgress does not limit the saved index from above, so one past the end is caught here
    // before it is used.
    if (currentTaskIndex >= std::ssize(allTasks)) {
        finishChain();
        return;
    }

    currentTask = &allTasks[currentTaskIndex];
    // A finished chain is saved with the index of the last task moved to, not one past it. With
    // three tasks and index 2 completed, the search starts at 3, finds nothing and runs the
    // ending.
    if (currentTask->isCompleted) {
        GoToNextUncompletedTask();
    } else {
        OnTaskAssigned.raise(*currentTask);
    }
    if (preferences().getInt(GateKeyHeldKey) == 1) startRoutine(RestoreGateKeyDelayed());
}

// Moving along the chain

std::optional<int> TaskManager::positionOf(std::string_view taskID) const {
    const auto found = std::ranges::find(allTasks, taskID, &TaskData::taskID);
    if (found == allTasks.end()) return std::nullopt;
    return static_cast<int>(found - allTasks.begin());
}

bool TaskManager::IsTaskCompleted(std::string_view taskID) const {
    const auto position = positionOf(taskID);
    return position && allTasks[*position].isCompleted;
}

bool TaskManager::isStillToDo(std::string_view taskID) const {
    const auto position = positionOf(taskID);
    // Tasks before the current index count as passed even if they were never completed, because
    // GoToNextUncompletedTask looks only forward.
    return position && *position >= currentTaskIndex && !allTasks[*position].isCompleted;
}

void TaskManager::makeCurrent(int position) {
    currentTaskIndex = position;
    // The pointer leads into allTasks, so adding or removing elements there would leave it
    // dangling.
    currentTask = &allTasks[position];
    OnTaskAssigned.raise(*currentTask);
    SaveProgress();
    UpdateCurrentTaskUI();
}

void TaskManager::AssignTask(std::string_view taskID) {
    const auto position = positionOf(taskID);
    if (position && !allTasks[*position].isCompleted) makeCurrent(*position);
}

void TaskManager::CompleteTask(std::string_view taskID) {
    const auto position = positionOf(taskID);
    // A repeated call stops here, so listeners hear of a completion once and the key is not handed
    // out twice.
    if (!position || allTasks[*position].isCompleted) return;

    allTasks[*position].isCompleted = true;
    // Raised before the next task is assigned: the guidance line clears its target on this event
    // and takes the new one on OnTaskAssigned, so the reverse order would erase the new target.
    OnTaskCompleted.raise(allTasks[*position]);
    SaveProgress();
    UpdateCurrentTaskUI();

    if (taskID == task_id::pressTrunk) {
        GivePlayerGateKey();
        // Set only after the key is given, since GivePlayerGateKey does nothing once this is 1.
        preferences().setInt(GateKeyHeldKey, 1);
    } else if (taskID == task_id::openGate) {
        RemoveGateKeyFromPlayer();
        preferences().remove(GateKeyHeldKey);
    }
    preferences().save();
    GoToNextUncompletedTask();
}

void TaskManager::GoToNextUncompletedTask() {
    // The search starts after the current position. At index 1 with task 2 already completed, it
    // makes task 3 current.
    for (int position = currentTaskIndex + 1; position < std::ssize(allTasks); ++position) {
        if (!allTasks[position].isCompleted) {
            makeCurrent(position);
            return;
        }
    }
    SaveProgress();
    finishChain();
}

// Saved progress

std::string TaskManager::taskKey(std::size_t position) {
    return fmt::format("{0}_Task_{1}", SAVE_KEY, position);
}

void TaskManager::SaveProgress() const {
    preferences().setInt(indexKey, currentTaskIndex);
    // Flags are saved by position, not by identifier, so reordering allTasks would hand saved
    // flags to other tasks.
    for (std::size_t i = 0; i < allTasks.size(); ++i) preferences().setInt(taskKey(i), allTasks[i].isCompleted ? 1 : 0);
    preferences().save();
}

void TaskManager::LoadProgress() {
    // Without a saved index, the tasks keep the state they were set up with.
    if (!preferences().hasInt(indexKey)) return;
    currentTaskIndex = std::max(0, preferences().getInt(indexKey));
    for (std::size_t i = 0; i < allTasks.size(); ++i) allTasks[i].isCompleted = preferences().getInt(taskKey(i)) == 1;
}

// The banner

std::string TaskManager::bannerText() const {
    if (!currentTask || currentTask->isCompleted) return "✅ All tasks completed!";
    return "🎯 " + currentTask->taskDescription;
}

void TaskManager::UpdateCurrentTaskUI() {
    const Ref<Text> banner = UI_Manager::Instance ? UI_Manager::Instance->currentTaskUIText : nullptr;
    if (!banner) return;
    // The text is read when the fade out ends, so it shows the task that is current by then.
    // CompleteTask relies on this, as it calls here before the chain moves on. The captures are
    // copies because the callback runs after this method has returned.
    tweenAlpha(*banner, 0, bannerFadeOut).onComplete([banner, self = Ref(this)] {
        banner->text = self->bannerText();
        tweenAlpha(*banner, 1, bannerFadeIn);
    });
}

// The gate key

void TaskManager::GivePlayerGateKey() {
    if (preferences().getInt(GateKeyHeldKey) == 1) {
        logInfo("🗝️ Key already saved, skipping give.");
        return;
    }
    const Template recipe = loadResource(gateKey);
    if (!recipe || !PlayerController::Instance) {
        logWarning("⚠️ Could not give Gate Key — prefab missing or player not found!");
        return;
    }
    putKeyInHand(recipe);
    player_hand::setGrab(true);
}

void TaskManager::RemoveGateKeyFromPlayer() {
    const Ref<Object> key = player_hand::item();
    // OpenGateSequence takes the key itself. This covers a gate found open at the start, whose
    // task completes while the key may still be in hand, and it leaves other items alone.
    if (!key || key->tag != gateKey) return;
    player_hand::takeAway();
    key->destroy();
    logInfo("🗝️ Gate Key removed from player.");
    player_hand::setGrab(false);
}

Routine TaskManager::RestoreGateKeyDelayed() const {
    if (!IsCurrentTask(task_id::openGate)) co_return;
    co_await seconds(keyRestoreDelay);
    // A gate that stood open has completed the task by now.
    if (!IsCurrentTask(task_id::openGate)) co_return;

    if (!PlayerController::Instance) {
        logWarning("⚠️ Player not ready to restore key yet!");
    } else if (player_hand::item()) {
        // Whatever the hand holds stops the restore, since giving the key would drop it.
        logInfo("🗝️ Player already has key, skip restore.");
    } else if (const Template recipe = loadResource(gateKey)) {
        putKeyInHand(recipe);
    } else {
        logError("GateKey prefab not found in Resources!");
    }
}

// The end of the chain

void TaskManager::finishChain() {
    currentTask = nullptr;
    // The handle keeps a second ending from starting while one is under way.
    if (!ending_.running()) ending_ = startRoutine(HandleAllTasksCompleted());
}

Routine TaskManager::HandleAllTasksCompleted() {
    // The player may leave the zoo, and its hub, during either wait.
    const Ref<UI_Manager>& hub = UI_Manager::Instance;
    setTimeScale(1);
    // The reference is to the static Instance itself, so the test after this wait sees a hub that
    // has changed meanwhile.
    if (hub) co_await realSeconds(hub->loadingDelay);
    if (hub && hub->LoadingScreenPanal) {
        hub->LoadingScreenPanal->setActive(true);
        setTimeScale(1);
    }
    co_await realSeconds(loadingPanelTime);
    // The reset happens wherever the player is; only the reload depends on the zoo. A player who
    // has left finds the chain at its first task on returning.
    FullResetProgress();
    if (activeSceneName() != zooScene) co_return;
    audio().paused = false;  // a pause made meanwhile would outlast its panel
    loadScene(zooScene);
}

void TaskManager::FullResetProgress() {
    ResetAllTasks();
    UpdateCurrentTaskUI();
}

void TaskManager::ResetAllTasks() {
    for (TaskData& task : allTasks) task.isCompleted = false;
    currentTaskIndex = 0;
    currentTask = allTasks.empty() ? nullptr : &allTasks.front();
    SaveProgress();
    ElephantTaskSystem::ResetAllPlacedItemsPrefs();
    UpdateCurrentTaskUI();
    ResetAllGatePrefs();
}

void TaskManager::ResetAllGatePrefs() {
    preferences().remove(GateKeyHeldKey);
    // Removed here as well as in ResetGateState, because the loop below reaches only the gates it
    // finds, and a gate loaded later reads this preference in onStart.
    preferences().remove(GateInteraction::openedKey);
    preferences().save();
    for (const Ref<GateInteraction>& gate : findAll<GateInteraction>()) gate->ResetGateState();
    logInfo("🔁 All gates and saved states have been reset!");
}

}  // namespace tocalune
