/*
 * Switches a result panel on and off, fills in its prize and passes coins to the main menu; the
 * timing of the hiding is left to the caller.
 */
#include "game/frontend/rewards/reward_result.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/main_menu_handler.h"

namespace tocalune::Velkaro {

void presentResultPanel(Object& panel) {
    // The panel itself must carry the Animator.
    panel.setActive(true).get<Animator>()->play("clip", 0, 0);
}

void writeResult(Image& icon, Text& count, const Sprite& prize, int amount) {
    icon.sprite = prize;
    // An amount of 50 reads "x50".
    count.text = "x" + std::to_string(amount);
}

void hideResultPanel(const Ref<Object>& panel) {
    if (panel) panel->setActive(false);
}

void payCoins(int coins) {
    if (MainMenuHandler::Instance) MainMenuHandler::Instance->UpdateCoin(coins);
}

}  // namespace tocalune::Velkaro
