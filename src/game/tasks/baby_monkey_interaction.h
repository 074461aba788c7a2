#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace tocalune {

class Animator;
class Button;

/// The caged baby monkey: begs when the player is near, eats the elephant's apple and rages at anything else.
class BabyMonkeyInteraction : public Behaviour {
public:
    static inline Ref<BabyMonkeyInteraction> Instance;

    std::string playerTag = "Player";
    float interactionDistance = 2;  ///< metres
    Ref<Button> interactButton;
    Ref<Animator> monkeyAnimator;
    Ref<Object> happyEmoji;
    Ref<Object> angryEmoji;
    Ref<Object> hungryEmoji;
    std::string correctItemTag = "Apple";
    Ref<Object> ApplePositionInHand;

    bool isFed() const { return hasEaten; }

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
    void onUpdate() override;

    void OnInteract();
    void MonkeyAskForFood();
    void StopAskingForFood();
    void MonkeyReactAngry();
    void ResumeAskAfterAngry();
    void MonkeyReactHappy(Object& apple);
    void PlayHappyAnimation();
    void ReturnToIdle();
    void CompleteFeedTask();

    void play(const char* state);
    /// Shows that emoji and hides the others.
    void showOnly(const Ref<Object>& emoji);

    Ref<Object> player;
    bool playerNearby = false;
    bool hasEaten = false;
};

/// The states of the baby monkey's animator.
namespace baby_state {
inline constexpr const char* asking = "LM_sit_HoldCageWantToEat";
inline constexpr const char* angry = "LM_sit_HoldRage";
inline constexpr const char* taking = "LM_sit_GetFoodTake";
inline constexpr const char* eating = "LM_sit_GetFoodEatLopp";
inline constexpr const char* happy = "LM_Happy_Loop";
inline constexpr const char* idle = "LM_sit_HoldCageIdle";
}  // namespace baby_state

}  // namespace tocalune
