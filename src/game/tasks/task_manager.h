#pragma once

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
    bool IsCurrentTask(std::string_view taskID) const { return currentTask && currentTask->taskID == taskID; }

    void SaveProgress() const;
    void LoadProgress();
    void UpdateCurrentTaskUI();

    void FullResetProgress();
    void ResetAllTasks();
    void ResetAllGatePrefs();
};

}  // namespace tocalune
