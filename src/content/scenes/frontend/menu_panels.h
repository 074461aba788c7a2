#pragma once

namespace tocalune {

class MainMenuHandler;
class Object;

// The main menu's panels. Each function gives the handler the ones that it adds.

/// Mode, weather, time of day, elephant, surroundings and cage. The handler must have its root panel.
void addChoicePanels(Object& canvas, MainMenuHandler& menu);
void addSettingsPanel(Object& canvas, MainMenuHandler& menu);

}  // namespace tocalune
