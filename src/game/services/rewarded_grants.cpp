// What each rewarded flow gives.

#include "game/frontend/main_menu_handler.h"
#include "game/frontend/rewards/spin_wheel_controller.h"
#include "game/frontend/selection_manager.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/services/rewarded_video_adz.h"

namespace tocalune {
namespace {

// For grants that leave no log line; an absent target drops the grant silently.
template <class Target>
void callIfPresent(const Ref<Target>& target, void (Target::*operation)()) {
    if (target) (target.get()->*operation)();
}

// The log line is written only after the operation was called, so its absence tells that the
// target was missing.
template <class Target>
void grantAndLog(const Ref<Target>& target, void (Target::*operation)()) {
    if (!target) return;
    (target.get()->*operation)();
    logWarning("Reward Game");
}

// Null when either the pending gun or the player controller is missing, so callers that have
// tested the gun may use PlayerController::Instance without another check. The warning covers only
// the missing gun.
Ref<Gun> gunToGrant() {
    if (!PlayerController::PendingGunReward) logWarning("⚠️ No pending gun to reward!");
    return PlayerController::Instance ? PlayerController::PendingGunReward : nullptr;
}

}  // namespace

void RewardedVideoAdz::Showrewarded() {
    // Works from its own reference, so the steps below do not depend on PendingGunReward staying
    // set.
    const Ref<Gun> gun = gunToGrant();
    if (!gun) return;
    PlayerController::Instance->OnActionButtonClicked();
    PlayerController::Instance->PickGun(*gun);
    logInfo("✅ Rewarded gun picked: {}", gun->object().name);
    // Cleared last, so that one pending gun is granted once: a repeated call finds none, logs the
    // warning and returns.
    PlayerController::PendingGunReward = nullptr;
}

void RewardedVideoAdz::SpinWheelRewardAd() {
    callIfPresent(Velkaro::SpinWheelController::ins, &Velkaro::SpinWheelController::SpinFromRewarded);
}

void RewardedVideoAdz::RewardAd2x() {
    callIfPresent(MainMenuHandler::Instance, &MainMenuHandler::rewadedad2XClaim);
}

void RewardedVideoAdz::RewardfreecoinEvent() {
    callIfPresent(MainMenuHandler::Instance, &MainMenuHandler::freecoinEvent);
}

void RewardedVideoAdz::ShowrewardedIsthrownObjectEvent() {
    // Uses the same check as Showrewarded but only picks the gun up, without the action button
    // step or a log line of its own.
    if (const Ref<Gun> gun = gunToGrant()) PlayerController::Instance->PickGun(*gun);
}

void RewardedVideoAdz::ShowrewardedIsthrownPoofnEvent() {
    grantAndLog(PlayerController::Instance, &PlayerController::OnRewardAdWatched);
}

void RewardedVideoAdz::ShowrewardedIsthrownPeefnfnEvent() {
    grantAndLog(PlayerController::Instance, &PlayerController::OnRewardAdPeeWatched);
}

// Runs from the video's callback, by which time the scene may have changed; if SelectionManager
// has gone, nothing is unlocked or logged.
void RewardedVideoAdz::playerUnlockfunEvent() {
    grantAndLog(SelectionManager::instance, &SelectionManager::WatchUnlock);
}

void RewardedVideoAdz::rewadedad2XClaimGameplayEvent() {
    grantAndLog(UI_Manager::Instance, &UI_Manager::rewadedad2XClaimGameplay);
}

void RewardedVideoAdz::rewadedadHandtextureGameplayEvent() {
    grantAndLog(PlayerController::Instance, &PlayerController::ChangeTexture);
}

// Its flow goes through withInterstitial, so this runs straight after the ad is requested and does
// not wait for it to close. The same holds for the hand texture, shop door and bike grants.
void RewardedVideoAdz::rewadedadMonkeytoCarPlaychangedEvent() {
    grantAndLog(UI_Manager::Instance, &UI_Manager::MonkeytoCarPlayerChanged);
}

void RewardedVideoAdz::rewadedadShopDoorOpenfunEvent() {
    grantAndLog(UI_Manager::Instance, &UI_Manager::ShopDoorOpenfun);
}

void RewardedVideoAdz::rewadedadBikeControllerfunEvent() {
    grantAndLog(UI_Manager::Instance, &UI_Manager::MonkeytoBikePlayerChanged);
}

// Needs no target, as the log line is all it does.
void RewardedVideoAdz::GiveGameReward() {
    logWarning("Reward Game");
}

}  // namespace tocalune
