#include "content/scenes/zoo/errand_guide.h"

#include <algorithm>

#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/ways.h"
#include "engine/graphics/camera.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/tasks/errand.h"
#include "game/tasks/gate_interaction.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

// Metres.
constexpr float lineHeight = 0.07f;
constexpr float fenceDistance = 1.15f;  // from the baby to just outside its pen
constexpr float stepBack = 4.5f;        // well outside the elephant's zone and the gate's

Vec3 onTheGround(Vec3 position) {
    return {position.x, lineHeight, position.z};
}

}  // namespace

void ErrandGuide::onLateUpdate() {
    // In a vehicle the monkey is switched off, and the view is the best guess at where the player is.
    const Ref<Camera> view = mainCamera();
    const Vec3 here = player->active() || !view ? player->position() : view->object().position();
    lineStart->setPosition(onTheGround(here));

    const TaskData* task = TaskManager::Instance->currentTask;
    const Goal goal = task ? goalOf(*task) : atElephant();
    destination->setPosition(onTheGround(nextTurning(here, goal.position)));
    goalMarker->setPosition(goal.position);
    beacon->setActive(goal.pickUp);
}

ErrandGuide::Goal ErrandGuide::goalOf(const TaskData& task) {
    if (task.taskID == task_id::openGate) return goalForKey();
    if (task.taskID == task_id::giveApple) return goalForApple();

    const Errand* errand = findErrand(task.taskID);
    if (!errand || errand->wants(player_hand::item())) return atElephant();
    const auto thing = std::ranges::find_if(lostThings, [errand](const auto& each) { return errand->wants(each); });
    return thing == lostThings.end() ? atElephant() : Goal{(*thing)->position(), true};
}

ErrandGuide::Goal ErrandGuide::goalForKey() {
    if (!gate->isOpen() && !carries(gate->requiredItemTag)) return fetchAgain(gate->requiredItemTag);
    return {layout::mainGate - worldForward * (gate->awaitsNewApproach() ? stepBack : 0)};
}

ErrandGuide::Goal ErrandGuide::goalForApple() {
    if (!baby->isFed() && !carries(baby->correctItemTag)) return fetchAgain(baby->correctItemTag);
    return {moveTowards(onTheGround(baby->object().position()), lineStart->position(), fenceDistance)};
}

ErrandGuide::Goal ErrandGuide::atElephant() const {
    const Object& giver = elephant->object();
    return {giver.position() + giver.forward() * (elephant->awaitsNewApproach() ? stepBack : 0)};
}

bool ErrandGuide::carries(const std::string& tag) {
    const Ref<Object> held = player_hand::item();
    if (!held || held->tag != tag) return false;
    lastCarried_ = held;
    return true;
}

ErrandGuide::Goal ErrandGuide::fetchAgain(const std::string& tag) const {
    if (!lastCarried_ || !lastCarried_->active() || lastCarried_->tag != tag) return atElephant();
    const Vec3 position = lastCarried_->position();
    const bool lockedOut = !gate->isOpen() && !isInYard(position);
    return isWithinReach(position) && !lockedOut ? Goal{position, true} : atElephant();
}

}  // namespace tocalune
