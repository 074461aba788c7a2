/*
 * Lays out a picnic lawn and gives the player what is needed to throw food there. A table of
 * parties drives the building: for each one addPicnic sets out the blanket, the food and a person
 * who reacts to the monkey. The food, the throwing controller and the on-screen button meet
 * through the Throwable layer and the UIManager that addPicnicLawn creates. The player, its left
 * palm and the play screen must exist before addPicnicLawn runs, since their references are copied
 * into the new components.
 */
#include "content/scenes/zoo/picnic_lawn.h"

#include "content/models/kit.h"
#include "content/models/person_looks.h"
#include "content/models/picnic.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "content/templates/comes_home.h"
#include "content/templates/grumbler.h"
#include "content/templates/shrinks_in_hand.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/map_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/player/ui_manager.h"
#include "game/shared/layers.h"
#include "game/visitors/monkey_controller.h"
#include "game/visitors/throw_ui_manager.h"
#include "game/visitors/throwable_item.h"

namespace tocalune {
namespace {

constexpr layout::Plot lawn = layout::picnicLawn;
constexpr Vec3 middle = lawn.centre();
// Used both for the collider and for the height at which food is set down, so that it starts out
// just touching the blanket.
constexpr float foodRadius = 0.08f;  // metres
constexpr float foodScale = 0.7f;    // so that it fits the monkey's palm

/// One party: its blanket, with the picnicker on the far side of it and the food on the near side.
struct Picnic {
    const PersonLook& owner;
    // The sign of z also decides which way the party faces: addPicnic mirrors its layout so that
    // the food is toward the middle of the lawn.
    Vec3 offset;  ///< from the middle of the lawn
    Color color;
    // A function and not a mesh, so filling the table builds nothing; the mesh is asked for when
    // addPicnic runs.
    const MeshPtr& (*food)();
    float annoyance;
    Grumbler::Fall fall;
};

const Picnic picnics[]{
    {people::banker, {-1.5f, 0, 3.6f}, palette::coral, kit::meshOf<models::tomato>, 0.6f, Grumbler::Fall::IsFlung},
    {people::aunt, {-1.5f, 0, -3.2f}, palette::blue, kit::meshOf<models::cupcake>, 0.5f, Grumbler::Fall::Faints},
    {people::colonel, {4.5f, 0, 3}, palette::orange, kit::meshOf<models::cabbage>, 0.3f, Grumbler::Fall::Faints},
    {people::chef, {4.5f, 0, -2.6f}, palette::grape, kit::meshOf<models::creamPie>, 0.5f, Grumbler::Fall::IsFlung},
};

// Tells ComesHome when food counts as astray. Food in the hand never does, however far it is
// carried, and neither does food that has only been nudged by up to half a metre. The object must
// have a ThrowableItem, which is read without a check.
bool liesOffItsBlanket(const Object& food, Vec3 home) {
    return !food.get<ThrowableItem>()->isHeld && glm::distance(food.position(), home) > 0.5f;
}

/// The lawn's own controls show while the monkey is on it.
class LawnControls : public Behaviour {
public:
    Ref<Object> player;
    Ref<Object> controls;

private:
    // Sits on the lawn's own object and not on the controls, so that hiding them does not
    // deactivate the object that has to show them again.
    void onUpdate() override { controls->setActive(lawn.holds(player->position(), -2)); }
};

void addFood(Zoo& zoo, const MeshPtr& mesh, Vec3 place) {
    Object& food = zoo.scene.add("PicnicFood", place + worldUp * foodRadius).setLayer(layers::Throwable);
    // The model is a child, so its scale leaves the collider and the body on the parent at full
    // size.
    kit::addPart(food, "Model", mesh).setLocalScale(foodScale).add<ShrinksInHand>(0.45f);
    food.add<SphereCollider>(foodRadius);
    auto& body = food.add<RigidBody>().setMass(0.3f);
    // Strong damping of the spin keeps a round collider from rolling on and on.
    body.angularDamping = 8;
    food.add<ThrowableItem>();
    // Added after ThrowableItem, which the predicate reads.
    food.add<ComesHome>(liesOffItsBlanket, 7.0f);  // so that the lawn never runs out
}

void addPicnic(Zoo& zoo, const Picnic& picnic) {
    const Vec3 blanket = middle + picnic.offset;
    // Mirrors the party for the southern half. The banker, at z = 3.6, has his parasol at 5.6 and
    // his farthest food at 2.5; the aunt, at -3.2, has hers at -5.2 and -2.1. An offset of exactly
    // zero would count as southern.
    const float outward = picnic.offset.z > 0 ? 1 : -1;
    zoo.scenery.add((models::blanket(picnic.color) + models::hamper().at(0.5f, 0.03f, outward)).at(blanket));
    zoo.scenery.addDetail(models::teaSet().at(blanket + Vec3{-0.7f, 0.03f, 0.8f * outward}));
    const Vec3 pole = blanket + Vec3{0.2f, 0, 2 * outward};
    zoo.scenery.add(models::parasol(picnic.color).at(pole));
    // The parasol is only drawn; this post is what stops the monkey, so both use the same spot.
    zoo.scenery.addPost(pole, 0.06f, 2.2f);
    for (const Vec3& place : {Vec3{-1.1f, 0, -1.1f}, Vec3{-0.5f, 0, -0.75f}, Vec3{-1.05f, 0, -0.4f}}) {
        // Only z is mirrored, so the food lies on the west side of the blanket in every party,
        // away from the picnicker on the east.
        addFood(zoo, picnic.food(), blanket + place * Vec3{1, 1, outward});
    }
    // Two metres east of the blanket's middle and turned to the west, so that the person looks
    // across it.
    Object& person = zoo.hud.hub->Npcs->addChild(picnic.owner.name, blanket + Vec3{2, 0, 0}).setLocalEuler({0, -90, 0});
    Grumbler& grumbler = buildGrumbler(person, picnic.owner, picnic.annoyance, picnic.fall);
    grumbler.monkey = zoo.player;
    // Each party adds its own listener to the one button, so a single press reaches all the
    // picnickers, and each must judge for itself whether it is concerned.
    zoo.hud.PounchButton->onClick.add(grumbler, &Grumbler::braceForPunch);
}

/// Tufts and daisies wherever there is neither blanket nor path.
void addMeadow(Scenery& scenery, Random& random) {
    // These are tries, not plants: a spot that is refused is not drawn again, so fewer than 170
    // may grow. Flowers take the tries whose number divides by eight, 22 of them before refusals.
    for (int i = 0; i < 170; ++i) {
        const Vec3 spot{random.range(lawn.west, lawn.east), 0, random.range(lawn.south, lawn.north)};
        // The 2.3 m round a blanket's middle also clear the parasol's pole, about 2.01 m out, and
        // the picnicker at 2 m.
        const auto covers = [spot](const Picnic& picnic) { return glm::distance(spot, middle + picnic.offset) < 2.3f; };
        if (isPaved(spot, 0.4f) || std::ranges::any_of(picnics, covers)) continue;
        plant(scenery, i % 8 == 0 ? props::flowers(2) : props::grassTuft(), spot, random);
    }
}

void addGarden(Scenery& scenery) {
    addSign(scenery, {lawn.west + 1.5f, 0, 10.6f}, -100, "🧺 Picnic Lawn", palette::coral);
    // The hedge is given by its two ends, so it runs along x through the middle of its plot; the
    // plot's depth is not used here.
    const Vec3 halfHedge = worldRight * (layout::picnicHedge.size().x / 2);
    addHedge(scenery, layout::picnicHedge.centre() - halfHedge, layout::picnicHedge.centre() + halfHedge);
    for (const Vec3& table : {Vec3{25, 0, 13}, Vec3{25.5f, 0, -0.5f}}) {
        scenery.add((models::picnicTable() + models::teaSet().at(0, 0.78f, 0)).at(table));
        // As high as the table top on which the tea set stands, 0.78 m, and therefore centred at
        // half of that.
        scenery.addBox(table + worldUp * 0.39f, {2, 0.78f, 1.7f});
    }
    const Vec3 barbecue{37, 0, -0.2f};
    scenery.add(models::barbecue().at(barbecue));
    scenery.addPost(barbecue, 0.42f, 0.9f);

    // One generator serves the trees, the bushes and then the meadow. Another draw put in before
    // addMeadow shifts the spots of the tufts and daisies after it.
    Random random(31);
    plant(scenery, props::blossomTree(), {40.5f, 0, 14}, random);
    plant(scenery, props::goldenTree(), {41, 0, -1.5f}, random);
    plant(scenery, props::blossomTree(), {21.5f, 0, -1.5f}, random, 0.9f);
    plant(scenery, props::roundTree(), {21.5f, 0, 14.5f}, random, 0.9f);
    for (const float z : {2.0f, 6.5f, 11.0f}) plant(scenery, props::floweringBush(), {41.6f, 0, z}, random);
    addFlowerBed(scenery, {32.5f, 0, -1.6f}, 1.1f, 1);
    addFlowerBed(scenery, {33, 0, 13.6f}, 1, 2);
    addMeadow(scenery, random);

    const Vec3 lamps[]{{24, 0, 3.6f}, {24, 0, 10.2f}};
    for (const Vec3& lamp : lamps) scenery.place(props::lamp(), lamp);
    addBunting(scenery, lamps[0] + worldUp * props::lampHook, lamps[1] + worldUp * props::lampHook);
}

// Puts the throwing controller on the player itself. Its item layer must be the one that addFood
// sets, or the food on the blankets cannot be found.
MonkeyController& addMonkeyWill(Zoo& zoo) {
    auto& monkey = zoo.player->add<MonkeyController>();
    monkey.itemLayer = {layers::Throwable};
    monkey.visitorLayer = {layers::Picnicker};
    // A child of the palm, so whatever is held there follows the hand as it moves.
    monkey.holdPoint = zoo.leftPalm->addChild("holdPoint");
    monkey.visitorSenseRadius = 7;
    // Fast and high enough to reach anyone whom it senses.
    monkey.throwForce = 13;
    monkey.throwArcAngle = 40;
    monkey.pickupSfx = sounds::pickUp();
    monkey.throwSfx = sounds::throwing();
    monkey.tauntSfx = sounds::taunt();
    return monkey;
}

}  // namespace

void addPicnicLawn(Zoo& zoo) {
    addGarden(zoo.scenery);
    for (const Picnic& picnic : picnics) addPicnic(zoo, picnic);

    Object& place = zoo.scene.add("PicnicLawn", middle);
    place.add<MapMarker>("🧺");
    auto& controls = place.add<UIManager>();
    // The controller is created here, while the screen's side is being wired, and the UIManager
    // keeps a reference to it.
    controls.monkey = addMonkeyWill(zoo);
    // Under the pause button, greyed out while the monkey has nothing to throw.
    Object& lawnControls = addRect(*zoo.hud.monkeyControls, "PicnicControls");
    controls.throwButton = addButton(lawnControls, "throwButton", at(anchor::topRight, {-54, -196}, {76, 76}),
                                     {.icon = "🍅", .label = "Pelt", .color = palette::coral, .key = Key::P});
    // Gets the group that holds the button and not the button itself, so hiding by place stays
    // apart from the greying out of the button.
    auto& shown = place.add<LawnControls>();
    shown.player = zoo.player;
    shown.controls = lawnControls;
}

}  // namespace tocalune
