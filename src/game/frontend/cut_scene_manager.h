#pragma once

#include "game/frontend/loading_countdown.h"

namespace tocalune {

/// Ends the cut-scene: a loading screen with a spinner, then the zoo.
class CutSceneManager : public LoadingScreenOwner {
public:
    Ref<Object> LoadingPanal;
    Ref<Image> rotatingImage;
    float rotationSpeed = 180;  ///< degrees a second, clockwise

    /// SceneLoad, and an interstitial if the remote configuration wants one.
    void SkipButton();
    void SceneLoad();

private:
    Routine Count() { return LoadingCountdown(display(), assetsLoaded, "Tocalune"); }
    Routine spin();
};

}  // namespace tocalune
