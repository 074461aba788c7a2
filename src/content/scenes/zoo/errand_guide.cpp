#include "content/scenes/zoo/errand_guide.h"

#include <algorithm>

#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/ways.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/tasks/baby_monkey_interaction.h"
#include "game/tasks/errand.h"
#include "game/tasks/gate_interaction.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

// Metres.
constexpr float lineHeight = 0.07f;
constexpr float fenceDistance = 1.15f;   // from the baby to just outside its pen
constexpr float stepBack = 4.5f;         // well outside the elephant's zone and the gate's
constexpr float pickingDistance = 1.8f;  // from a thing to be picked up: in reach, and its beacon in sight

Vec3 onTheGround(Vec3 position) {
    return {position.x, lineHeight, position.z};
}

/// The middle of what the cross-hair has to find.
Vec3 middleOf(const Object& thing) {
    const Ref<Collider> body = thing.get<Collider>();
    return body ? Vec3(thing.worldMatrix() * Vec4(body->centre(), 1)) : thing.position();
}

}  // namespace

void ErrandGuide::onLateUpdate() {
    // In a vehicle the monkey is switched off, and the view is the best guess at where the player is.
    const Ref<Camera> view = mainCamera();
    const Vec3 here = player->active() || !view ? player->position() : view->object().position();
    lineStart->setPosition(onTheGround(here));

    const TaskData* task = TaskManager::Instance->currentTask;
    const Goal goal = task ? goalOf(*task) : atElephant();
    // The line stops short of a thing to be picked up, so that its arrows lead to it and not over it.
    const Vec3 end =
        goal.pickUp ? pickingPlace(goal.position, here, view ? view->object().forward() : worldForward) : goal.position;
    destination->setPosition(onTheGround(nextTurning(here, end)));
    goalMarker->setPosition(goal.position);
    beacon->setActive(goal.pickUp);
}

// Once near, where to stand is chosen and kept. Someone who walks on with the stick keeps the view as it is: the
// place then lies straight ahead of the thing along the view, no nearer the view's side than keeps the walk there
// within about half a right angle of the view. With the view turned well away, the place lies on the way to the
// thing, and whoever turns to walk there faces it.
Vec3 ErrandGuide::pickingPlace(Vec3 thing, Vec3 here, Vec3 viewForward) {
    constexpr float choosingDistance = 6;  // metres
    constexpr float closest = 1;           // metres from the thing, clear of what it lies on
    constexpr float turnedAway = 0.64f;    // the cosine of the angle to the view beyond which a walker turns first
    constexpr float slant = 0.9f;          // the walk's sideways metres to its forward ones, at most
    const Vec3 way = horizontal(thing - here);
    const float away = glm::length(way);
    if (away > choosingDistance + 1 || glm::length(horizontal(thing - chosenFor_)) > 0.1f) approach_.reset();
    if (away < choosingDistance && away > 0 && !approach_) {
        const Vec3 view = horizontal(viewForward);
        const Vec3 ahead = glm::length(view) > 0 ? glm::normalize(view) : way / away;
        const float along = glm::dot(way, ahead);
        const float aside = glm::length(way - ahead * along);
        approach_ = along < turnedAway * away
                        ? Approach{way / away, pickingDistance}
                        : Approach{ahead, std::clamp(along - aside * slant, closest, pickingDistance)};
        chosenFor_ = thing;
    }
    if (!approach_) return moveTowards(onTheGround(thing), onTheGround(here), pickingDistance);
    return onTheGround(thing - approach_->direction * approach_->distance);
}

ErrandGuide::Goal ErrandGuide::goalOf(const TaskData& task) {
    if (task.taskID == task_id::openGate) return goalForKey();
    if (task.taskID == task_id::giveApple) return goalForApple();

    const Errand* errand = findErrand(task.taskID);
    if (!errand || errand->wants(player_hand::item())) return atElephant();
    const auto thing = std::ranges::find_if(lostThings, [errand](const auto& each) { return errand->wants(each); });
    return thing == lostThings.end() ? atElephant() : Goal{middleOf(**thing), true};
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
    const Vec3 position = middleOf(*lastCarried_);
    const bool lockedOut = !gate->isOpen() && !isInYard(position);
    return isWithinReach(position) && !lockedOut ? Goal{position, true} : atElephant();
}

}  // namespace tocalune
