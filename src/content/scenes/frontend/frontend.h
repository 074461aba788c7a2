#pragma once

namespace tocalune {

class Scene;

void buildConsent(Scene& scene);
/// The typed story for a player who has never reached the menu, and a splash screen for everyone else.
void buildIntro(Scene& scene);
void buildMainMenu(Scene& scene);
void buildCharacterSelection(Scene& scene);
void buildCutscene(Scene& scene);

}  // namespace tocalune
