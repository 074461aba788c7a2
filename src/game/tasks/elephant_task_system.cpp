/*
 * Drives the elephant's talk and offers through a trigger zone, two buttons and the task manager's
 * events. Entering the zone shows the talk button or, to a player already carrying the wanted
 * thing, the errand's action button. Talking starts a routine that types the description, assigns
 * the task and then makes the offer that fits it; a click on the action button goes to pressTrunk
 * or handOver. Spoken lines pass through StartTyping, where a new line cuts off the one before.
 * The distance checks rely on the player reference, which is held only between entering and
 * leaving the zone.
 */
#include "game/tasks/elephant_task_system.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/shared/sound_manager.h"
#include "game/tasks/errand.h"
#include "game/tasks/player_hand.h"
#include "game/tasks/task_manager.h"

namespace tocalune {
namespace {

// Metres.
constexpr float zoneRadius = 2.3f;
constexpr float keyDistance = 2;

// Seconds.
constexpr float assignDelay = 0.5f;
constexpr float trunkOfferDelay = 0.1f;
constexpr float appleOfferDelay = 2;
// The apple therefore arrives 5.5 seconds after the talk click: 0.5 before the task is assigned, 2
// before the offer and 3 while it is spoken.
constexpr float appleGiftDelay = 3;

constexpr float successVolume = 0.5f;
// Characters above this lie outside Unicode's basic plane, as the emoji 🎶 (U+1F3B6) does; TypeText
// pauses twice as long on them.
constexpr char32_t lastBasicCharacter = 0xFFFF;

}  // namespace

void ElephantTaskSystem::onStart() {
    setTimeScale(1);
    audioSource = object().add<AudioSource>();
    object().get<SphereCollider>()->setRadius(zoneRadius).setTrigger(true);

    talkButton->object().setActive(false);
    withdrawAction();
    talkButton->onClick.add(this, &ElephantTaskSystem::OnTalkButtonClicked);
    actionButton->onClick.add(this, &ElephantTaskSystem::OnActionButtonClicked);
    if (taskText) taskText->text.clear();

    const Ref<TaskManager> manager = TaskManager::Instance;
    if (manager) {
        manager->OnTaskAssigned.add(this, &ElephantTaskSystem::OnTaskAssigned);
        manager->OnTaskCompleted.add(this, &ElephantTaskSystem::OnTaskCompleted);
    }
    // While the first task is current, the animator keeps the state it starts in.
    if (!manager || manager->currentTaskIndex != 0) SetElephantIdle();
    startRoutine(DelayedLoadPlacedItems());
}

// The zone

void ElephantTaskSystem::onTriggerEnter(Collider& other) {
    if (other.object().tag != playerTag) return;
    // Has to be set before refreshErrandButton, which measures the distance to this player.
    player = other.object();

    const TaskData* task = TaskManager::Instance->currentTask;
    const Errand* errand = task ? findErrand(task->taskID) : nullptr;
    // Once all tasks are done there is no current task and so no errand, which leaves the talk
    // button.
    const bool delivering = errand && errand->wants(player_hand::item());
    talkButton->object().setActive(!delivering);
    if (delivering) refreshErrandButton(*errand);
}

void ElephantTaskSystem::onTriggerExit(Collider& other) {
    if (other.object().tag != playerTag) return;
    talkButton->object().setActive(false);
    withdrawAction();
    // This also ends the wait for the key offer in StartConversation, and refreshAction then
    // offers nothing.
    player = nullptr;
}

bool ElephantTaskSystem::playerWithin(float distance) const {
    return player && distanceBetween(*player, object()) <= distance;
}

bool ElephantTaskSystem::awaitsNewApproach() const {
    const bool offering = talkButton->object().activeSelf() || actionButton->object().activeSelf();
    // A running conversation may still bring an offer, so it does not count as used up.
    return player && !offering && !conversation_.running();
}

// Talking

void ElephantTaskSystem::OnTalkButtonClicked() {
    setMood(talkTriggerName);
    const TaskData* task = TaskManager::Instance->currentTask;
    if (!task) {
        StartTyping("You have completed all tasks!");
        return;
    }
    if (task->isCompleted) {
        StartTyping("You’ve already completed this task!");
    } else {
        // The handle is kept so that awaitsNewApproach can tell whether the talk is still going
        // on.
        conversation_ = startRoutine(StartConversation(task->taskID, task->taskDescription));
    }
    talkButton->object().setActive(false);
}

// Takes its strings by value, because the routine sleeps across frames and must not depend on the
// caller's task data.
Routine ElephantTaskSystem::StartConversation(std::string taskID, std::string description) {
    StartTyping(description);
    co_await seconds(assignDelay);
    SetElephantIdle();
    // OnTaskAssigned asks for the same description again, and StartTyping drops it as a repeat.
    TaskManager::Instance->AssignTask(taskID);

    if (taskID == task_id::pressTrunk) {
        co_await seconds(trunkOfferDelay);
        // Leaving the zone and coming back during the waits shows the talk button again.
        talkButton->object().setActive(false);
        offerAction("Press Trunk");
    } else if (taskID == task_id::giveApple) {
        co_await seconds(appleOfferDelay);
        const RoutineHandle gift = startRoutine(GiveAppleToPlayer());
        // Waiting here keeps the conversation running until the apple is handed out.
        co_await gift;
    } else if (taskID == task_id::openGate) {
        // The zone reaches farther than the key does: one who talks from its edge gets the offer on coming closer.
        while (player && !playerWithin(keyDistance)) co_await nextFrame();
        RefreshOpenGateWithKeyButton();
    } else if (const Errand* errand = findErrand(taskID)) {
        refreshErrandButton(*errand);
    }
}

Routine ElephantTaskSystem::GiveAppleToPlayer() {
    StartTyping("Here, take this apple! The little monkey is hungry. Please give it to him");
    setMood(talkTriggerName);
    co_await seconds(appleGiftDelay);
    SetElephantIdle();

    const Template apple = loadResource("ApplePrefab");
    if (apple && PlayerController::Instance) player_hand::give(apple, *PlayerController::Instance->itemPositionInHand);
}

void ElephantTaskSystem::OnTaskAssigned(const TaskData& task) {
    StartTyping(task.taskDescription);
}

void ElephantTaskSystem::OnTaskCompleted(const TaskData& task) {
    StartTyping("Good job! " + task.taskID + " complete!");
    SetElephantIdle();
    UI_Manager::Instance->ElsseeSuccess();
}

void ElephantTaskSystem::StartTyping(const std::string& line) {
    // A repeat of the last line neither restarts the typing nor clears the text, even when that
    // line has long been finished.
    if (line == lastMessage) return;
    lastMessage = line;
    typingCoroutine.stop();
    typingCoroutine = startRoutine(TypeText(line));
}

Routine ElephantTaskSystem::TypeText(std::string line) {
    taskText->text.clear();
    for (std::string_view rest = line; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        // takeCharacter shortens rest by one whole character, so the visible part never ends
        // inside a multi-byte one. In "You’re", 8 bytes long, taking the apostrophe leaves 2 bytes
        // in rest, and the first 6 are shown.
        taskText->text = line.substr(0, line.size() - rest.size());
        co_await seconds(typingSpeed);
        if (character > lastBasicCharacter) co_await seconds(typingSpeed);
    }
}

void ElephantTaskSystem::setMood(const std::string& trigger) {
    if (elephantAnimator) elephantAnimator->setTrigger(trigger);
}

void ElephantTaskSystem::SetElephantIdle() {
    // A talk trigger that is still pending could otherwise pull the elephant out of idle again.
    if (elephantAnimator) elephantAnimator->resetTrigger(talkTriggerName);
    setMood(idleTriggerName);
}

// The action button

void ElephantTaskSystem::offerAction(const char* caption) {
    actionButton->object().setActive(true);
    if (const Ref<Text> label = actionButton->object().getInChildren<Text>(Among::All)) label->text = caption;
}

void ElephantTaskSystem::withdrawAction() {
    actionButton->object().setActive(false);
}

void ElephantTaskSystem::refreshAction(std::string_view taskID, bool possible, const char* caption) {
    const bool current = isCurrentTask(taskID);
    // With the player gone the button is left as it is, since onTriggerExit has already withdrawn
    // it.
    if (current && !player) return;
    if (current && possible) {
        offerAction(caption);
    } else {
        withdrawAction();
    }
}

void ElephantTaskSystem::OnActionButtonClicked() {
    const TaskData* task = TaskManager::Instance->currentTask;
    if (!task) return;
    // The key offered for the gate is the one that the trunk gave: its caption only reminds the player of it.
    if (task->taskID == task_id::pressTrunk) {
        pressTrunk();
    } else {
        // For a task outside the errand table, such as the gate's, handOver finds no errand and
        // returns at once.
        handOver(task->taskID);
    }
}

void ElephantTaskSystem::pressTrunk() {
    setMood(happyTriggerName);
    TaskManager::Instance->CompleteTask(task_id::pressTrunk);
    withdrawAction();
    playEffect(&SoundManager::SuccessSound, successVolume);
}

void ElephantTaskSystem::RefreshOpenGateWithKeyButton() {
    refreshAction(task_id::openGate, playerWithin(keyDistance), "Take Gate Key");
}

void ElephantTaskSystem::GiveKeyToPlayerForGate() {
    if (!isCurrentTask(task_id::openGate)) return;
    StartTyping("Take this key! Use it to open the main gate");
    setMood(talkTriggerName);
    withdrawAction();

    const Template key = loadResource("GateKeyPrefab");
    if (!key || !PlayerController::Instance) {
        logWarning("GateKeyPrefab not found in Resources folder!");
        return;
    }
    Object& anchor = *PlayerController::Instance->itemPositionInHand;
    // Created at the anchor's own pose and then made its child, so the key appears in the hand and
    // moves with it.
    Object& copy = instantiate(key, anchor.position(), anchor.rotation());
    copy.setParent(anchor);
    PlayerController::Instance->pickableObjectInHand = copy;
}

}  // namespace tocalune
