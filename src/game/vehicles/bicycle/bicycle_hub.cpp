/*
 * Runs the bicycle mode around the ride: it hands out coins, slides the camera target between two
 * views and sounds the ending. Other code raises the static gameOver or gameComplete, and onUpdate
 * lowers the flag again as it answers. The ways out to another scene share leaveFor.
 */
#include "game/vehicles/bicycle/bicycle_hub.h"

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "game/shared/coins.h"
#include "game/shared/player_prefs_constants.h"
#include "game/shared/sound_manager.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/bicycle_controller.h"
#include "game/vehicles/bicycle/game_manager.h"

namespace tocalune {

namespace {

constexpr int startingCoins = 100;
constexpr float viewChangeSpeed = 2.5f;  // metres a second

// Time scale and audio pause are restored before loading, so that a pause is not carried into the
// next scene.
void leaveFor(const std::string& sceneName) {
    setTimeScale(1);
    audio().paused = false;
    playButtonClick();
    loadScene(sceneName);
}

}  // namespace

Ref<UiManager> UiManager::Instance() {
    // Covers callers that come before onCreate has stored the instance.
    if (!instance) instance = findFirst<UiManager>();
    return instance;
}

void UiManager::onStart() {
    gameOver = false;
    gameComplete = false;
    playerRespawn = respawnOnce = false;
    if (GameManager::Instance) {
        const Object& bike = *GameManager::Instance->Player;
        cameraTarget = bike.child("CameraTarget");
        cameraPoint01 = bike.child("CameraPoint01");
        cameraPoint02 = bike.child("CameraPoint02");
    }
    addCoins(startingCoins);
    bicycleController = findFirst<bicycle_code>();
    bicycleMobileController = findFirst<BicycleController>();
}

void UiManager::onUpdate() {
    const Vec3 view = (change ? cameraPoint02 : cameraPoint01)->position();
    // A steady speed, not a share of the gap: views 1 m apart take 0.4 s to change.
    cameraTarget->setPosition(moveTowards(cameraTarget->position(), view, viewChangeSpeed * deltaTime()));

    const auto soundOnce = [this](PerRun<bool>& ending, ClipPtr SoundManager::*clip) {
        // The flag is lowered even when a sound has already played, but once is set only by a
        // raised flag. If both endings come in the same frame, failure is tested first and success
        // stays silent.
        if (std::exchange(ending.get(), false) && !std::exchange(once, true)) playEffect(clip, 0.5f);
    };
    soundOnce(gameOver, &SoundManager::FailSound);
    soundOnce(gameComplete, &SoundManager::SuccessSound);
}

void UiManager::CloseBeforeGameOverButton() {
    gameOver = true;
    playButtonClick();
}

void UiManager::CameraChangeButton() {
    change = !change;
    playButtonClick();
}

void UiManager::NextFunction() {
    logInfo("Next_Level_{}", addToPreference(PlayerPrefsConstants::Level, 1));
    leaveFor("Tocalune");
}

void UiManager::HomeFunction() {
    leaveFor("MainMenu");
    logInfo("Home_Level_{}", preferences().getInt(PlayerPrefsConstants::Level));
}

void UiManager::rewadedad2XClaim() {
    doubleCoins();
}

}  // namespace tocalune
