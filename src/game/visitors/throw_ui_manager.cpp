/*
 * Ties a button to the monkey: each update allows pressing only while an item is held, and a press
 * asks for a throw.
 */
#include "game/visitors/throw_ui_manager.h"

#include "engine/ui/button.h"
#include "game/visitors/monkey_controller.h"

namespace tocalune {

void UIManager::onStart() {
    if (!throwButton) return;
    throwButton->interactable = false;
    throwButton->onClick.add(this, &UIManager::OnThrowButtonPressed);
}

void UIManager::onUpdate() {
    if (monkey && throwButton) throwButton->interactable = monkey->IsHoldingItem();
}

void UIManager::OnThrowButtonPressed() {
    // The monkey may still throw nothing, when no annoyed visitor is in range or its cooldown is
    // running.
    if (monkey) monkey->ThrowAtNearestVisitor();
}

}  // namespace tocalune
