/*
 * Ties the character panel and a select button to the start and disabling of the objects that
 * carry these behaviours.
 */
#include "game/frontend/selection_helpers.h"

#include "game/frontend/selection_manager.h"

namespace tocalune {

void Ondiablebutton::syncPanel() const {
    if (SelectionManager::instance) SelectionManager::instance->PlayerModal->setActive(!SelectButton->active());
}

void OnEnable::onDisable() {
    if (SelectButton) SelectButton->setActive(false);
}

}  // namespace tocalune
