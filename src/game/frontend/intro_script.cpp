/*
 * Swaps the intro for the loading panel and starts the count-down.
 */
#include "game/frontend/intro_script.h"

namespace tocalune {

void IntroScript::InroPanalOkFun() {
    IntroPanal->setActive(false);
    LoadingPanal->setActive(true);
    startRoutine(CountDown());
}

}  // namespace tocalune
