#pragma once

#include "game/frontend/loading_countdown.h"

namespace tocalune {

/// The intro panel, whose OK button counts the way to the main menu.
class IntroScript : public LoadingScreenOwner {
public:
    static inline Ref<IntroScript> Instance;

    Ref<Object> IntroPanal;
    Ref<Object> LoadingPanal;

    void InroPanalOkFun();

private:
    void onCreate() override { Instance = this; }
    Routine CountDown() { return LoadingCountdown(display(), "Loading Done!", "MainMenu"); }
};

}  // namespace tocalune
