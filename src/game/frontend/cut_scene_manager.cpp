/*
 * Leaves the cut-scene by running two routines side by side: one turns the spinner, the other
 * counts and loads the scene. They share countingDone, which the count sets and the spinner
 * watches.
 */
#include "game/frontend/cut_scene_manager.h"

#include "engine/ui/image.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configuration_setting.h"

namespace tocalune {

void CutSceneManager::SkipButton() {
    SceneLoad();
    // Loading has already begun, so skipping works with or without an ad.
    if (!Ads_Manager::instance || !remoteSwitch(&RemoteValues::thirdMenuAd)) return;
    if (remoteSwitch(&RemoteValues::thirdMenuAdAdmob)) {
        Ads_Manager::instance->ShowAdmobInterstitial();
    } else {
        Ads_Manager::instance->ShowInterstitial();
    }
}

void CutSceneManager::SceneLoad() {
    LoadingPanal->setActive(true);
    startRoutine(spin());
    startRoutine(Count());
}

Routine CutSceneManager::spin() {
    while (!countingDone) {
        // Negative z turns clockwise. At 180 degrees a second, a frame of 0.02 s turns it by 3.6
        // degrees.
        if (rotatingImage) rotatingImage->object().turn(euler(0, 0, -rotationSpeed * deltaTime()));
        co_await nextFrame();
    }
}

}  // namespace tocalune
