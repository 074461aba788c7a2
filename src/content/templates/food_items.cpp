/*
 * Describes everything that can be eaten or drunk. Each function gives a mesh and its handling to
 * food, which adds what they all share and passes the result to makeItem; the cans take a short
 * cut through soda.
 */
#include "content/models/items/food.h"
#include "content/models/kit.h"
#include "content/templates/item_recipe.h"
#include "content/templates/items.h"
#include "content/templates/wreckage.h"
#include "game/shared/fruit_item.h"

namespace tocalune::items {
namespace {

using kit::meshOf;

/// Named as its `fruitType`. With `pieces` it breaks when thrown.
Template food(const std::string& type, Recipe recipe, const Template& pieces = {}) {
    // Added to the caller's flags instead of replacing them, so the watermelon keeps isThrown and
    // becomes edible too.
    recipe.flags.push_back(&PickableObject::isEdible);
    // The type and pieces are copied into the callback, which may run long after food has
    // returned.
    return makeItem(type, std::move(recipe), [type, pieces](PickableObject& item, Object&) {
        item.object().add<FruitItem>().fruitType = type;
        item.BreakableObj = pieces;
        // An empty template counts as false, so food given no pieces stays whole.
        item.isBreakable = static_cast<bool>(pieces);
    });
}

// Cans differ only in type and mesh, so size and grip are set here for all of them.
Template soda(const std::string& type, MeshPtr can) {
    return food(type, {.mesh = std::move(can), .scale = 0.5f, .inHand = 0.55f});
}

}  // namespace

Template apple() {
    return food("Apple", {.mesh = meshOf<models::apple>(), .scale = 0.18f, .round = true, .tag = "Apple"});
}

Template orange() {
    return food("Orange", {.mesh = meshOf<models::orange>(), .scale = 0.2f, .round = true});
}

Template banana() {
    return food("Banana", {.mesh = meshOf<models::banana>(), .scale = 0.25f, .inHand = 0.62f});
}

Template coconut() {
    return food("Coconut", {.mesh = meshOf<models::coconut>(), .scale = 0.8f, .round = true});
}

Template pineapple() {
    return food("PineApple", {.mesh = meshOf<models::pineapple>(), .scale = 0.005f, .inHand = 0.45f});
}

Template watermelon() {
    return food(
        "Watermelon",
        {.mesh = meshOf<models::watermelon>(), .inHand = 0.45f, .flags = {&PickableObject::isThrown}, .badge = true},
        wreckage::burstingMelon());
}

Template cola() {
    return soda("Soda", meshOf<models::colaCan>());
}

Template limeSoda() {
    return soda("Soda1", meshOf<models::limeCan>());
}

Template grapeSoda() {
    return soda("Soda2", meshOf<models::grapeCan>());
}

Template coffee() {
    return food("CoffeeCup", {.mesh = meshOf<models::coffeeCup>(), .scale = 0.8f, .inHand = 0.55f});
}

Template bottle() {
    return food("BearBottle", {.mesh = meshOf<models::glassBottle>(), .scale = 0.5f, .inHand = 0.58f},
                wreckage::smashingBottle());
}

}  // namespace tocalune::items
