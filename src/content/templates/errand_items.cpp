/*
 * Describes the things errands ask for. Each function fills in a recipe for makeItem, and all
 * share one gentle throwing speed. The plainer ones go through lostThing, while the key needs a
 * scale and a tag as well and so spells out its own recipe.
 */
#include "content/models/items/belongings.h"
#include "content/models/kit.h"
#include "content/templates/item_recipe.h"
#include "content/templates/items.h"

namespace tocalune::items {
namespace {

using kit::meshOf;
using Item = PickableObject;

/// Gentle, so that what an errand needs never ends up out of reach.
constexpr float tossSpeed = 6;  // m/s

// `flag` points to the PickableObject member that tells this item from the rest, so a new
// belonging needs a member of its own there.
Template lostThing(std::string name, MeshPtr mesh, bool Item::*flag, float inHand) {
    return makeItem(std::move(name),
                    {.mesh = std::move(mesh), .inHand = inHand, .flags = {flag}, .throwSpeed = tossSpeed});
}

}  // namespace

Template gateKey() {
    return makeItem("GateKey", {.mesh = meshOf<models::gateKey>(),
                                .scale = 0.8f,
                                .inHand = 0.6f,
                                .flags = {&Item::IsKey},
                                .throwSpeed = tossSpeed,
                                .tag = "GateKey"});
}

Template cap() {
    return lostThing("CapPick", meshOf<models::cap>(), &Item::CapPick, 0.55f);
}

Template headphones() {
    return lostThing("HeadFonePick", meshOf<models::headphones>(), &Item::HeadFonePick, 0.5f);
}

Template waterBottle() {
    return lostThing("WaterBottlePick", meshOf<models::waterBottle>(), &Item::WaterBottlePick, 0.7f);
}

Template glasses() {
    return lostThing("GlassesPick", meshOf<models::glasses>(), &Item::GlassesPick, 0.7f);
}

Template camera() {
    return lostThing("CameraPick", meshOf<models::photoCamera>(), &Item::CameraPick, 0.75f);
}

}  // namespace tocalune::items
