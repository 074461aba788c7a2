/*
 * Gathers the scenes, named templates and layer rules into one value for the engine. Scenes and
 * templates are found by their strings, so those must match the names used elsewhere.
 */
#include "content/catalogue.h"

#include "content/scenes/bicycle/bicycle_scene.h"
#include "content/scenes/frontend/frontend.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/items.h"
#include "game/shared/layers.h"

namespace tocalune {

namespace {

LayerTable layerTable() {
    LayerTable table;
    table.separate(layers::Player, {layers::Item, layers::Throwable});
    table.separate(layers::Projectile, {layers::Player, layers::Item, layers::Projectile});
    // Debris is separated from all but two layers, so it still lands on Default and Barrier and
    // passes through the rest.
    table.separate(layers::Debris, LayerMask::all().without(Layer::Default).without(layers::Barrier));
    // Held things touch nothing, and neither does Detour below.
    table.separate(layers::Held, LayerMask::all());
    table.separate(layers::Chassis, {Layer::Zone});
    table.separate(layers::Detour, LayerMask::all());
    return table;
}

}  // namespace

Catalogue gameCatalogue() {
    Catalogue catalogue;
    catalogue.scenes = {
        {"Consent", buildConsent},      {"Intro", buildIntro},
        {"MainMenu", buildMainMenu},    {"Character Selection", buildCharacterSelection},
        {"Cutscene", buildCutscene},    {"Tocalune", buildZoo, "Gameplay"},
        {"Bicycle", buildBicycleScene},
    };
    // One template goes by two names, GateKey and GateKeyPrefab; keep both in step.
    catalogue.resources = {
        {"GateKey", items::gateKey()},
        {"GateKeyPrefab", items::gateKey()},
        {"ApplePrefab", items::apple()},
    };
    catalogue.layers = layerTable();
    return catalogue;
}

}  // namespace tocalune
