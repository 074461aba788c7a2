#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/tasks/task_data.h"

namespace tocalune {

/// Walks the chain of tasks, saves its progress, and starts it over after the last. It is kept across scenes.
class TaskManager : public Behaviour {
public:
    static inline Ref<TaskManager> Instance;

    std::vector<TaskData> allTasks;
    TaskData* currentTask = nullptr;  ///< within allTasks; null when the chain is finished
    int currentTaskIndex = 0;
    Event<const TaskData&> OnTaskAssigned;
    Event<const TaskData&> OnTaskCompleted;

    /// Both do nothing for a task that is unknown or done.
    void AssignTask(std::string_view taskID);
    void CompleteTask(std::string_view taskID);

    bool IsTaskCompleted(std::string_view taskID) const;
    /// Whether the chain is at that task or will yet come to it.
    bool isStillToDo(std::string_view taskID) const;
    bool IsCurrentTask(std::string_view taskID) const { return currentTask && currentTask->taskID == taskID; }

    void SaveProgress() const;
    void LoadProgress();
    void UpdateCurrentTaskUI();

    void FullResetProgress();
    void ResetAllTasks();
    void ResetAllGatePrefs();

private:
    static constexpr const char* SAVE_KEY = "TaskManager_Progress";
    static constexpr const char* indexKey = "TaskManager_Progress_Index";
    static constexpr const char* GateKeyHeldKey = "PlayerHasGateKey";

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    static std::string taskKey(std::size_t position);
    /// The position of the first task with that identifier.
    std::optional<int> positionOf(std::string_view taskID) const;
    void makeCurrent(int position);
    void adoptDestinations(const std::vector<TaskData>& tasks);
    void announceProgress();
    std::string bannerText() const;
    void GoToNextUncompletedTask();
    void finishChain();
    Routine HandleAllTasksCompleted();

    static void GivePlayerGateKey();
    static void RemoveGateKeyFromPlayer();
    Routine RestoreGateKeyDelayed() const;

    /// Set with each load of the zoo. Announcing from the first update lets every listener start before it.
    bool announcementDue_ = false;
    RoutineHandle ending_;
};

/// False also where there is no task manager.
bool isCurrentTask(std::string_view taskID);

}  // namespace tocalune
