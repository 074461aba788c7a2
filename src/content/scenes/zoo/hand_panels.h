#pragma once

namespace tocalune {

class PlayerController;
struct Hud;

/// The bag, with a card for each of the player's eight inventory buttons.
void addInventoryPanel(PlayerController& player, const Hud& hud);
/// The two offers of a video for more poo and more pee.
void addRefillPanels(const Hud& hud);

}  // namespace tocalune
