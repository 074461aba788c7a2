#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"

namespace tocalune {

class LineRenderer;
struct TaskData;

/// Draws the line from its object to the current task's destination, in the world and on the map. The line goes
/// straight, and side-steps what is in its way.
class playerArrowcontroller : public Behaviour {
public:
    static inline Ref<playerArrowcontroller> ins;

    Ref<LineRenderer> mapLine;
    Ref<Object> target;
    float worldLineWidth = 0.2f;  ///< metres
    float mapLineWidth = 0.5f;    ///< metres
    LayerMask obstacleLayer = LayerMask::all();
    float pathfindingHeight = 1;  ///< metres above the path at which a step is tested
    float stepDistance = 2;       ///< metres
    int maxPathPoints = 50;       ///< steps
    float avoidanceDistance = 1;  ///< metres of a side-step

    const std::vector<Vec3>& path() const { return pathPoints; }

    void SetTarget(const Ref<Object>& newTarget) { target = newTarget; }
    void ClearTarget();

private:
    void onCreate() override { ins = this; }
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;

    void OnTaskChanged(const TaskData& task);
    void OnTaskCompleted(const TaskData& task);

    void CalculateSimplePath();
    std::optional<Vec3> stepFrom(Vec3 from, Vec3 direction) const;
    std::optional<Vec3> FindAvoidancePoint(Vec3 from, Vec3 direction) const;
    bool IsPathClear(Vec3 from, Vec3 to) const;
    void DrawPath();
    void ClearPath();

    Ref<LineRenderer> worldLine;
    std::vector<Vec3> pathPoints;
};

}  // namespace tocalune
