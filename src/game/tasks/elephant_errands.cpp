// How the elephant takes the lost things back, and wears them again in a later scene.

#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/core/tween.h"
#include "engine/services/preferences.h"
#include "game/tasks/elephant_task_system.h"
#include "game/tasks/errand.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

constexpr float handOverDistance = 3;   // metres
constexpr float restoreDelay = 0.05f;   // seconds
constexpr float searchInterval = 0.2f;  // seconds
// At 0.2 seconds apart, 50 searches give up on a missing item after about 10 seconds.
constexpr int searches = 50;

void snapInto(Object& slot, Object& item, const Errand::Fit& fit, float duration) {
    putOutOfPlay(item);
    // The tweens aim at the slot's own origin and axes, so the item has to be its child before
    // they start.
    item.setParent(slot);
    tweenLocalPosition(item, {}, duration).ease(Ease::OutBack);
    tweenLocalRotation(item, euler(fit.angles), duration).ease(Ease::OutBack);
    tweenScale(item, Vec3(fit.scale), duration).ease(Ease::OutBack);
}

Ref<Object> findItemFor(const Errand& errand, const Object& slot) {
    for (const Ref<PickableObject>& record : findAll<PickableObject>(Among::All)) {
        // An item already under the slot counts even without the flag; otherwise the first record
        // with the flag is taken.
        if (record->object().isWithin(slot) || (*record).*errand.flag) return record->object();
    }
    return {};
}

}  // namespace

void ElephantTaskSystem::refreshErrandButton(const Errand& errand) {
    refreshAction(errand.taskID, playerWithin(handOverDistance) && errand.wants(player_hand::item()), errand.caption);
}

void ElephantTaskSystem::handOver(std::string_view taskID) {
    const Errand* errand = findErrand(taskID);
    if (!errand || !isCurrentTask(taskID)) return;
    const Ref<Object> item = player_hand::item();
    // Checked again at the click, because the hand may have changed since the offer, and the
    // public Give methods come here without passing the button at all.
    if (!errand->wants(item)) {
        StartTyping(item ? errand->wrongItemLine : errand->emptyHandLine);
        return;
    }
    // An elephant without this slot keeps nothing: the item stays in the hand and the task stays
    // open.
    const Ref<Object> slot = this->*errand->slot;
    if (!slot) return;

    player_hand::takeAway();
    snapInto(*slot, *item, errand->handedOver, this->*errand->snapDuration);
    if (const ClipPtr& clip = this->*errand->clip) audioSource->playOneShot(clip);
    StartTyping(errand->thanksLine);
    TaskManager::Instance->CompleteTask(errand->taskID);
    // RestorePlacedItemRoutine looks for exactly this 1 when a later scene starts.
    preferences().setInt(errand->placedKey, 1);
    preferences().save();
    withdrawAction();
    setMood(happyTriggerName);
}

Routine ElephantTaskSystem::DelayedLoadPlacedItems() {
    co_await nextFrame();
    co_await seconds(restoreDelay);
    // Each errand gets a routine of its own, so waiting for one missing item does not hold up the
    // others.
    for (const Errand& errand : allErrands()) startRoutine(RestorePlacedItemRoutine(&errand));
}

// The pointer outlives the waits because it leads into the constant errand table.
Routine ElephantTaskSystem::RestorePlacedItemRoutine(const Errand* errand) {
    const Ref<Object> slot = this->*errand->slot;
    if (!slot || preferences().getInt(errand->placedKey) != 1) co_return;
    // Only a damaged save says both, and the errand needs its item.
    if (TaskManager::Instance->isStillToDo(errand->taskID)) co_return;

    for (int search = 0; search < searches; ++search) {
        if (const Ref<Object> item = findItemFor(*errand, *slot)) {
            putOutOfPlay(*item);
            item->setParent(slot, Keep::LocalPose);
            // Set at once, without a tween, and from the restored fit, which can differ from the
            // handed-over one: the headphones have scale 5 when given and 6 when restored.
            item->setLocalPose({}, euler(errand->restored.angles)).setLocalScale(errand->restored.scale);
            co_return;
        }
        co_await seconds(searchInterval);
    }
}

void ElephantTaskSystem::ResetAllPlacedItemsPrefs() {
    // Clears only the stored marks; things already worn in the present scene stay where they are.
    for (const Errand& errand : allErrands()) preferences().remove(errand.placedKey);
    preferences().save();
}

}  // namespace tocalune
