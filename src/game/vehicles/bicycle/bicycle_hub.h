#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/per_run.h"

namespace tocalune {

class BicycleController;
class bicycle_code;

/// The bicycle mode's hub: its starting coins, its two camera views, its closing sounds and the ways out of it.
class UiManager : public Behaviour {
public:
    static inline Ref<UiManager> instance;
    static inline PerRun<bool> gameOver;
    static inline PerRun<bool> gameComplete;
    static inline PerRun<int> _stuntsPerformed;

    /// The stored one, or else the first in the scene.
    static Ref<UiManager> Instance();

    bool once = false;    ///< a closing sound has played
    bool change = false;  ///< the second camera view is chosen
    Ref<Object> cameraTarget;
    Ref<Object> cameraPoint01;
    Ref<Object> cameraPoint02;
    Ref<bicycle_code> bicycleController;
    Ref<BicycleController> bicycleMobileController;
    bool playerRespawn = false;
    int respawnCounter = 0;
    bool respawnOnce = false;

    void CloseBeforeGameOverButton();
    void CameraChangeButton();
    void NextFunction();
    void HomeFunction();
    void rewadedad2XClaim();
    void StuntPerformed() { ++_stuntsPerformed.get(); }

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onUpdate() override;
};

}  // namespace tocalune
