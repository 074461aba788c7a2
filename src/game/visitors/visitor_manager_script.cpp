/*
 * Fills the zoo from two sides: SpawnVisitorsLoop draws visitors by chance on a delay, while
 * onUpdate sends in the current task's visitor when none is present. Both go through spawn to
 * SetupVisitor, which lists the newcomer and either gives it a view point or queues it for the
 * cage. OnVisitorKilled and DespawnVisitor take it off the list again and hand back its place.
 * viewOccupied runs parallel to viewPoints, so onStart sizes it before the loop begins to claim
 * points.
 */
#include "game/visitors/visitor_manager_script.h"

#include <array>

#include "engine/core/random.h"
#include "game/tasks/task_manager.h"
#include "game/visitors/visitor_script.h"
#include "game/visitors/visitor_task_tag.h"

namespace tocalune {
namespace {

constexpr float taskVisitorChance = 0.35f;
constexpr float fullCrowdPause = 2;    // seconds
constexpr float longestCageWait = 10;  // seconds

}  // namespace

void VisitorManagerScript::onStart() {
    if (viewPoints.empty()) {
        logError("❌ No view points assigned!");
        setEnabled(false);
        return;
    }
    viewOccupied.assign(viewPoints.size(), false);
    taskManager = TaskManager::Instance;
    startRoutine(SpawnVisitorsLoop());
}

void VisitorManagerScript::onUpdate() {
    if (!taskManager || !taskManager->currentTask) return;
    // The cooldown stands still while no task is current, because the check above returns first.
    if (taskSpawnTimer > 0) taskSpawnTimer -= deltaTime();
    if (std::ssize(activeVisitors) >= maxVisitors || taskSpawnTimer > 0) return;

    const std::string& taskID = taskManager->currentTask->taskID;
    if (IsTaskVisitorPresent(taskID)) return;
    if (const Template recipe = GetTaskVisitorPrefab(taskID)) {
        spawn(recipe, prefabInListIsNaughty(recipe));
        taskSpawnTimer = taskSpawnCooldown;
    }
}

Routine VisitorManagerScript::SpawnVisitorsLoop() {
    if (std::exchange(isSpawningLoopRunning, true)) co_return;
    while (spawningActive) {
        // Empty references would otherwise count towards both limits below.
        std::erase(activeVisitors, nullptr);
        // onUpdate checks maxVisitors alone. With 6 allowed and 4 view points, this loop stops at
        // 4 while a task visitor can still come in.
        const bool hasRoom = std::ssize(activeVisitors) < maxVisitors && activeVisitors.size() < viewPoints.size();
        if (hasRoom) spawnAnyone();
        co_await seconds(hasRoom ? spawnDelay : fullCrowdPause);
    }
    isSpawningLoopRunning = false;
}

void VisitorManagerScript::spawnAnyone() {
    const std::string taskID = currentTaskID();
    // One roll follows another. With the default chances, both lists filled and a template for the
    // task, 35% of spawns are drawn for the task, 0.65 x 0.2 = 13% from the naughty list and the
    // other 52% from the normal one.
    const bool forTask = !taskID.empty() && random().chance(taskVisitorChance);
    if (const Template taskVisitor = forTask ? GetTaskVisitorPrefab(taskID) : Template()) {
        spawn(taskVisitor, false);
    } else if (allowNaughtyVisitors && random().chance(naughtySpawnChance) && !naughtyVisitorPrefabs.empty()) {
        spawn(random().pick(naughtyVisitorPrefabs), true);
    } else if (!normalVisitorPrefabs.empty()) {
        spawn(random().pick(normalVisitorPrefabs), false);
    }
}

void VisitorManagerScript::spawn(const Template& recipe, bool isNaughty) {
    if (recipe) SetupVisitor(instantiate(recipe, GetNextSpawnPoint()->position()), isNaughty);
}

Ref<Object> VisitorManagerScript::GetNextSpawnPoint() {
    const std::array points{spawnPoint, spawnPoint1, spawnPoint2};
    // The old index is used and the next one stored, so spawns take points 0, 1, 2 and then 0
    // again.
    return points.at(std::exchange(currentSpawnIndex, (currentSpawnIndex + 1) % std::ssize(points)));
}

void VisitorManagerScript::SetupVisitor(const Ref<Object>& visitor, bool isNaughty) {
    const Ref<VisitorScript> vs = visitor ? visitor->get<VisitorScript>() : nullptr;
    if (!vs) return;
    vs->manager = this;
    vs->exitPoint = exitPoint;
    vs->babyMonkey = babyMonkey;
    vs->cageEntryPoint = cageEntryPoint;
    vs->cageInsidePoint = cageInsidePoint;
    vs->player = player;
    if (isNaughty) {
        startRoutine(SetupNaughtyVisitor(vs));
    } else {
        vs->AssignViewPoint(GetAvailableViewPointIndex());
    }
    activeVisitors.push_back(visitor);
}

Routine VisitorManagerScript::SetupNaughtyVisitor(Ref<VisitorScript> vs) {
    // The wait has a limit: after 10 seconds the newcomer takes the cage even if it is still
    // marked as occupied.
    for (float waited = 0; isCageOccupied && waited < longestCageWait; waited += deltaTime()) co_await nextFrame();
    if (!vs || vs->isDead) co_return;
    isCageOccupied = true;
    cageHolder_ = vs;
    const int turn = ++cageTurn_;
    co_await seconds(random().range(0.5f, 1.5f));
    if (vs && !vs->isDead) {
        const RoutineHandle walk = vs->startRoutine(vs->NaughtyVisitorRoutine());
        co_await walk;
    }
    // Only the latest claim may free the cage. If A holds turn 1 and B, tired of waiting, takes
    // turn 2, the end of A's walk finds 1 != 2 and leaves the cage to B. A release on death raises
    // the count too, so the dead visitor's claim has lapsed by then.
    if (turn == cageTurn_) releaseCage();
}

void VisitorManagerScript::releaseCage() {
    ++cageTurn_;
    isCageOccupied = false;
    cageHolder_ = nullptr;
}

std::string VisitorManagerScript::currentTaskID() const {
    return taskManager && taskManager->currentTask ? taskManager->currentTask->taskID : "";
}

Template VisitorManagerScript::GetTaskVisitorPrefab(const std::string& taskID) {
    // Untagged templates are remembered with an empty ID, which an empty taskID would match.
    if (taskID.empty()) return {};
    for (const auto* recipes : {&normalVisitorPrefabs, &naughtyVisitorPrefabs}) {
        for (const Template& recipe : *recipes) {
            if (recipe && taskOf(recipe) == taskID) return recipe;
        }
    }
    return {};
}

const std::string& VisitorManagerScript::taskOf(const Template& recipe) {
    for (const auto& [known, taskID] : taskOfTemplate_) {
        if (known == recipe) return taskID;
    }
    // The reference points into the vector, so it holds only until another new template is added.
    // An untagged template keeps its empty entry and is not built again either.
    std::string& taskID = taskOfTemplate_.emplace_back(recipe, "").second;
    recipe.inspect([&taskID](const Object& visitor) {
        if (const auto tag = visitor.get<VisitorTaskTag>()) taskID = tag->relatedTaskID;
    });
    return taskID;
}

bool VisitorManagerScript::IsTaskVisitorPresent(const std::string& taskID) const {
    return std::ranges::any_of(activeVisitors, [&taskID](const Ref<Object>& visitor) {
        const Ref<VisitorTaskTag> tag = visitor ? visitor->get<VisitorTaskTag>() : nullptr;
        return tag && tag->relatedTaskID == taskID;
    });
}

bool VisitorManagerScript::prefabInListIsNaughty(const Template& recipe) const {
    return recipe && std::ranges::count(naughtyVisitorPrefabs, recipe) > 0;
}

int VisitorManagerScript::GetAvailableViewPointIndex() {
    const auto free = std::find(viewOccupied.begin(), viewOccupied.end(), false);
    if (free == viewOccupied.end()) return random().index(viewPoints.size());
    *free = true;
    return static_cast<int>(free - viewOccupied.begin());
}

void VisitorManagerScript::ReleaseViewPoint(int index) {
    // A visitor that was never given a view point still has index -1, which the range check
    // ignores.
    if (index >= 0 && index < std::ssize(viewOccupied)) viewOccupied[index] = false;
}

bool VisitorManagerScript::lists(Object& visitor) const {
    return std::ranges::count(activeVisitors, Ref(visitor)) > 0;
}

void VisitorManagerScript::OnVisitorKilled(const Ref<Object>& visitor) {
    if (!visitor) return;
    std::erase(activeVisitors, visitor);
    const Ref<VisitorScript> vs = visitor->get<VisitorScript>();
    if (!vs) return;
    // News of a death can come after the cage has passed to someone else.
    if (vs->isNaughty && (!cageHolder_ || cageHolder_ == vs)) releaseCage();
    ReleaseViewPoint(vs->myViewIndex);
}

Routine VisitorManagerScript::DespawnVisitor(Ref<Object> visitor, int viewIndex) {
    const Ref<VisitorManagerScript> self = this;  // the visitor's routine may outlast this component
    co_await seconds(respawnDelay);
    if (!self || !visitor) co_return;
    // Taken off the list before it is destroyed, so that the visitor's own onDestroy does not
    // report it as killed.
    std::erase(activeVisitors, visitor);
    visitor->destroy();
    ReleaseViewPoint(viewIndex);
}

}  // namespace tocalune
