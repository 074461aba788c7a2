#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "game/tasks/task_data.h"

namespace tocalune {

class Animator;
class AudioSource;
class Button;
class Text;
struct Errand;

/// The elephant: tells the player who walks up to it what to do next, hands out the apple and spare keys, and wears
/// the lost things that are brought back. Its object carries the sphere collider that becomes its zone.
class ElephantTaskSystem : public Behaviour {
public:
    Ref<Animator> elephantAnimator;
    std::string playerTag = "Player";
    Ref<Button> talkButton;
    Ref<Button> actionButton;
    Ref<Text> taskText;
    float typingSpeed = 0.05f;  ///< seconds for each character
    std::string talkTriggerName = "Talking";
    std::string idleTriggerName = "Idle";
    std::string happyTriggerName = "Happy";

    Ref<Object> capPositionOnElephant;
    Ref<Object> headfonePositionOnElephant;
    Ref<Object> waterBottlePositionOnElephant;
    Ref<Object> glassesPositionOnElephant;
    Ref<Object> cameraPositionOnElephant;

    ClipPtr capSuccessSfx;
    float capSnapDuration = 0.5f;  ///< seconds, like the other four
    ClipPtr headfoneSuccessSfx;
    float headfoneSnapDuration = 0.5f;
    ClipPtr waterBottleSuccessSfx;
    float waterBottleSnapDuration = 0.5f;
    ClipPtr glassesSuccessSfx;
    float glassesSnapDuration = 0.5f;
    ClipPtr cameraSuccessSfx;
    float cameraSnapDuration = 0.5f;

    void GiveCapToElephant() { handOver(task_id::cap); }
    void GiveHeadfoneToElephant() { handOver(task_id::headphones); }
    void GiveWaterBottleToElephant() { handOver(task_id::waterBottle); }
    void GiveGlassesToElephant() { handOver(task_id::glasses); }
    void GiveCameraToElephant() { handOver(task_id::camera); }
    /// Gives a spare key to a player who holds none.
    void GiveKeyToPlayerForGate();
    static void ResetAllPlacedItemsPrefs();

    /// Its offers are made when the player walks up to it, so one who has used them has to step away first.
    bool awaitsNewApproach() const;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Talking

    void OnTalkButtonClicked();
    Routine StartConversation(std::string taskID, std::string description);
    Routine GiveAppleToPlayer();
    void OnTaskAssigned(const TaskData& task);
    void OnTaskCompleted(const TaskData& task);
    void StartTyping(const std::string& line);
    Routine TypeText(std::string line);
    void setMood(const std::string& trigger);
    void SetElephantIdle();

    // The action button

    void OnActionButtonClicked();
    void pressTrunk();
    void offerAction(const char* caption);
    void withdrawAction();
    /// Offers a task's action if the task is current and the action possible, and otherwise withdraws the offer.
    void refreshAction(std::string_view taskID, bool possible, const char* caption);
    bool playerWithin(float distance) const;
    void RefreshOpenGateWithKeyButton();

    // The lost things

    void refreshErrandButton(const Errand& errand);
    void handOver(std::string_view taskID);
    Routine DelayedLoadPlacedItems();
    Routine RestorePlacedItemRoutine(const Errand* errand);

    Ref<Object> player;  ///< while inside the zone
    RoutineHandle typingCoroutine;
    Ref<AudioSource> audioSource;
    std::string lastMessage;
    RoutineHandle conversation_;
};

}  // namespace tocalune
