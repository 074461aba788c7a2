#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class TaskManager;
class VisitorScript;

/// Keeps a crowd of visitors coming: gives each a view point, lets the naughty ones into the cage one at a time, and
/// sees that the current task's visitor is about.
class VisitorManagerScript : public Behaviour {
public:
    static inline Ref<VisitorManagerScript> Instance;

    Ref<Object> spawnPoint;
    Ref<Object> spawnPoint1;
    Ref<Object> spawnPoint2;
    std::vector<Ref<Object>> viewPoints;
    Ref<Object> exitPoint;
    Ref<Object> babyMonkey;
    Ref<Object> cageEntryPoint;
    Ref<Object> cageInsidePoint;
    Ref<Object> player;

    std::vector<Template> normalVisitorPrefabs;
    std::vector<Template> naughtyVisitorPrefabs;
    bool allowNaughtyVisitors = true;
    float naughtySpawnChance = 0.2f;
    int maxVisitors = 6;
    float spawnDelay = 5;         ///< seconds
    float respawnDelay = 8;       ///< seconds for which a departing visitor waits at the exit
    float taskSpawnCooldown = 3;  ///< seconds
    bool spawningActive = true;   ///< once the loop has found it off, it has ended for good

    std::vector<Ref<Object>> activeVisitors;
    std::vector<bool> viewOccupied;
    Ref<TaskManager> taskManager;
    bool isCageOccupied = false;
    bool isSpawningLoopRunning = false;
    float taskSpawnTimer = 0;  ///< seconds
    int currentSpawnIndex = 0;

    Template GetTaskVisitorPrefab(const std::string& taskID);
    bool IsTaskVisitorPresent(const std::string& taskID) const;
    void SetupVisitor(const Ref<Object>& visitor, bool isNaughty);

    /// Claims the first free view point. When all are taken it names one at random, to be shared.
    int GetAvailableViewPointIndex();
    void ReleaseViewPoint(int index);

    bool lists(Object& visitor) const;
    /// Takes back what the visitor held, and leaves the body where it lies.
    void OnVisitorKilled(const Ref<Object>& visitor);
    /// To be run by the departing visitor, so that it ends with it.
    Routine DespawnVisitor(Ref<Object> visitor, int viewIndex);

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
    void onUpdate() override;

    Routine SpawnVisitorsLoop();
    Routine SetupNaughtyVisitor(Ref<VisitorScript> vs);
    Ref<Object> GetNextSpawnPoint();
    bool prefabInListIsNaughty(const Template& recipe) const;

    void spawnAnyone();
    void spawn(const Template& recipe, bool isNaughty);
    std::string currentTaskID() const;
    const std::string& taskOf(const Template& recipe);
    void releaseCage();

    Ref<VisitorScript> cageHolder_;
    int cageTurn_ = 0;  ///< rises whenever the cage is taken or given back
    /// Reading a template's tag means building the whole figure, so it is done once for each.
    std::vector<std::pair<Template, std::string>> taskOfTemplate_;
};

}  // namespace tocalune
