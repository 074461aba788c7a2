/*
 * Rebuilds a guidance line from the object to its target in every late update. Task events set and
 * clear the target, a greedy walk of short steps fills pathPoints, and the drawing step copies
 * them to the world line and, flattened, to the map line. The world line must exist before
 * anything is cleared or drawn, so onEnable fetches it first.
 */
#include "game/tasks/player_arrow_controller.h"

#include <array>

#include "engine/graphics/line_renderer.h"
#include "engine/physics/queries.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

// Degrees around the vertical, tried in this order: the smallest turn first, one side and then the
// other.
constexpr std::array<float, 6> detourAngles{45, -45, 90, -90, 135, -135};
constexpr float mapLineHeight = 0.05f;

}  // namespace

void playerArrowcontroller::onEnable() {
    if (!worldLine) worldLine = object().get<LineRenderer>();
    worldLine->startWidth = worldLine->endWidth = worldLineWidth;
    if (mapLine) mapLine->startWidth = mapLine->endWidth = mapLineWidth;
    ClearPath();
}

void playerArrowcontroller::onStart() {
    if (!TaskManager::Instance) return;
    TaskManager::Instance->OnTaskAssigned.add(this, &playerArrowcontroller::OnTaskChanged);
    TaskManager::Instance->OnTaskCompleted.add(this, &playerArrowcontroller::OnTaskCompleted);
}

void playerArrowcontroller::onLateUpdate() {
    pathPoints.clear();
    if (target) CalculateSimplePath();
    DrawPath();
}

void playerArrowcontroller::OnTaskChanged(const TaskData& task) {
    // A task without a destination leaves the target alone; after a completion it is already
    // empty, since OnTaskCompleted cleared it.
    if (task.taskDestination) target = task.taskDestination;
}

void playerArrowcontroller::OnTaskCompleted(const TaskData& /*task*/) {
    ClearTarget();
}

void playerArrowcontroller::ClearTarget() {
    target = nullptr;
    ClearPath();
}

void playerArrowcontroller::CalculateSimplePath() {
    const Vec3 goal = target->position();
    const auto remaining = [&] { return glm::distance(pathPoints.back(), goal); };

    pathPoints.push_back(object().position());
    // The limit ends a walk that circles an obstacle. With the defaults, 50 steps of 2 metres
    // cover at most 100 metres.
    for (int steps = 0; steps < maxPathPoints && remaining() > stepDistance; ++steps) {
        const std::optional<Vec3> next = stepFrom(pathPoints.back(), normalized(goal - pathPoints.back()));
        if (!next) break;
        pathPoints.push_back(*next);
    }
    // A goal within two steps, 4 metres by default, is joined directly, so the line ends on it
    // rather than short of it.
    if (remaining() <= 2 * stepDistance) pathPoints.push_back(goal);
}

std::optional<Vec3> playerArrowcontroller::stepFrom(Vec3 from, Vec3 direction) const {
    const Vec3 fullStep = from + direction * stepDistance;
    if (IsPathClear(from, fullStep)) return fullStep;
    // A side-step comes before the half step, so the line turns away from an obstacle early and
    // creeps up to it only when all six detours are blocked.
    if (const std::optional<Vec3> detour = FindAvoidancePoint(from, direction)) return detour;
    const Vec3 halfStep = from + direction * (stepDistance / 2);
    if (IsPathClear(from, halfStep)) return halfStep;
    return std::nullopt;
}

std::optional<Vec3> playerArrowcontroller::FindAvoidancePoint(Vec3 from, Vec3 direction) const {
    for (const float angle : detourAngles) {
        const Vec3 candidate = from + angleAxis(angle, worldUp) * direction * avoidanceDistance;
        if (IsPathClear(from, candidate)) return candidate;
    }
    return std::nullopt;
}

bool playerArrowcontroller::IsPathClear(Vec3 from, Vec3 to) const {
    const Vec3 lift = worldUp * pathfindingHeight;
    return !lineCast(from + lift, to + lift, obstacleLayer);
}

void playerArrowcontroller::DrawPath() {
    // Without a target, or when the first step is blocked far from the goal, at most the starting
    // point is left, which makes no line.
    if (pathPoints.size() < 2) {
        ClearPath();
        return;
    }
    worldLine->points = pathPoints;
    if (!mapLine) return;
    mapLine->points = pathPoints;
    for (Vec3& point : mapLine->points) point.y = mapLineHeight;
}

void playerArrowcontroller::ClearPath() {
    pathPoints.clear();
    worldLine->points.clear();
    if (mapLine) mapLine->points.clear();
}

}  // namespace tocalune
