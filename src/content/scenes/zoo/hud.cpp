/*
 * Creates the hub, then a canvas with three layers, which the section builders fill from back to
 * front.
 */
#include "content/scenes/zoo/hud.h"

#include "content/scenes/zoo/hud_sections.h"
#include "content/widgets/widgets.h"
#include "engine/core/scene.h"
#include "game/player/ui_manager.h"

namespace tocalune {

Hud addHud(Scene& scene) {
    Hud hud;
    hud.hub = scene.add("UI_Manager").add<UI_Manager>();
    hud.hub->Npcs = scene.add("Npcs").setActive(false);
    hud.hub->Npcs1 = scene.add("Npcs1").setActive(false);

    Object& canvas = addCanvas(scene, "canvas");
    hud.hub->canvas = canvas;
    hud.controls = addRect(canvas, "Controls");
    hud.readouts = addRect(canvas, "Readouts");
    hud.panels = addRect(canvas, "Panels");

    // Read-outs go before panels: addHubPanels dereferences the hub's `_Coin`, which addReadouts
    // sets.
    addMonkeyControls(hud);
    addReadouts(hud);
    addHubPanels(hud);
    return hud;
}

}  // namespace tocalune
