/*
 * Defines the mischief items, mostly as recipes for makeItem that differ in mesh, scale, flags and
 * throw speed. Two helpers cover the kinds with a badge: special sets a single flag, and wearable
 * also records where the thing is worn. The bomb, the dropping and the basketball change their
 * finished item in a last step, which relies on makeItem having added the body and collider. The
 * stream is built by hand and has neither a body nor a PickableObject.
 */
#include "content/models/items/belongings.h"
#include "content/models/items/playthings.h"
#include "content/models/kit.h"
#include "content/templates/item_particles.h"
#include "content/templates/item_recipe.h"
#include "content/templates/items.h"
#include "content/templates/wreckage.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigid_body.h"

namespace tocalune::items {
namespace {

using kit::meshOf;
using Item = PickableObject;

/// Hands a dropping over to physics once its hop is done, so that none is left hanging in the air.
class SettlesAfterHop : public Behaviour {
private:
    void onStart() override { callAfter(0.9f, &SettlesAfterHop::settle); }
    void settle() {
        // One that has been picked up within the 0.9 seconds has a parent by now. It stays
        // kinematic, or physics would pull it away from whatever holds it.
        if (!object().parent()) object().get<RigidBody>()->setKinematic(false);
    }
};

/// One that takes the fill bar and may show an ad.
Template special(std::string name, MeshPtr mesh, bool Item::*flag, float scale, float inHand) {
    // The throw speed is not set, so these kinds keep the recipe's 12 metres a second.
    return makeItem(std::move(name),
                    {.mesh = std::move(mesh), .scale = scale, .inHand = inHand, .flags = {flag}, .badge = true});
}

// Overwrites the flags, badge and throw speed of the recipe that it is given, so callers need only
// set the mesh and the two sizes.
Template wearable(std::string name, Item::WearableType type, Recipe recipe) {
    recipe.flags = {&Item::IsWearable};
    recipe.badge = true;
    recipe.throwSpeed = 8;
    return makeItem(std::move(name), std::move(recipe), [type](Item& item, Object&) { item.wearableType = type; });
}

}  // namespace

Template bomb() {
    // The named fields have to follow the order in which Recipe declares them, or this does not
    // compile.
    const Recipe recipe{
        .mesh = meshOf<models::bomb>(), .scale = 0.3f, .flags = {&Item::IsBomb}, .throwSpeed = 8, .round = true};
    return makeItem("IsBoomb", recipe, [](Item& item, Object& model) {
        item.BreakableObj = wreckage::explosion();
        // The fuse hangs on the model, not on the item. Its tip can so be given in the metres of
        // the mesh, and it shrinks along with the bomb in the hand.
        model.addChild("Fuse", models::fuseTip).add<ParticleSystem>(particles::fuseSparks());
    });
}

Template poo() {
    return makeItem("Poo", {.mesh = meshOf<models::poo>(), .inHand = 0.6f, .flags = {&Item::isPoo}},
                    [](Item& item, Object&) {
                        // The body starts kinematic so that physics does not fight the hop.
                        // SettlesAfterHop must come with it, as it is what switches this off
                        // again.
                        item.object().get<RigidBody>()->setKinematic(true);
                        item.object().add<SettlesAfterHop>();
                    });
}

Template pee() {
    return {"Pee", [](Object& object) {
                // The stream starts 0.75 metres up and 0.3 ahead, so it has to cover 2.8 metres
                // and fall 0.7 to meet this point. Move the two together with the style of the
                // stream. The slight height keeps the puddle from lying in the same plane as the
                // ground.
                constexpr Vec3 landing{0, 0.05f, -3.1f};
                object.addChild("Stream", {0, 0.75f, -0.3f}).add<ParticleSystem>(particles::peeStream());
                Object& puddle = object.addChild("Puddle", landing);
                puddle.add<MeshRenderer>(meshOf<models::puddle>(), makeMaterial({.gloss = 0.8f}), Shadow::None);
                puddle.add<ParticleSystem>(particles::peeSplash());
            }};
}

Template dart() {
    return makeItem(
        "Dart",
        {.mesh = meshOf<models::dart>(), .scale = 0.8f, .inHand = 0.65f, .flags = {&Item::IsDart}, .throwSpeed = 22});
}

Template basketball() {
    const Recipe recipe{.mesh = meshOf<models::basketball>(), .throwSpeed = 9, .round = true, .tag = "BasketBall"};
    return makeItem("BasketBall", recipe, [](Item& item, Object&) {
        // With Maximum the bouncier of the two surfaces counts, so the ball keeps its 0.65 even on
        // a floor with a bounciness of 0.
        item.object().get<Collider>()->material = std::make_shared<PhysicsMaterial>(
            PhysicsMaterial{.name = "Rubber", .bounciness = 0.65f, .bounceCombine = Combine::Maximum});
    });
}

Template knife() {
    return makeItem("Knife", {.mesh = meshOf<models::knife>(),
                              .scale = 0.45f,
                              .inHand = 0.55f,
                              .flags = {&Item::IsKnife},
                              .throwSpeed = 16});
}

Template baseballBat() {
    // The scale of 0.35 does not make the bat smaller in the world, because the model is scaled by
    // 1 / 0.35, about 2.86, in return. Only inHand changes what is seen, down to 0.58 of the full
    // size.
    return makeItem(
        "BaseBall Bat",
        {.mesh = meshOf<models::baseballBat>(), .scale = 0.35f, .inHand = 0.58f, .flags = {&Item::IsBaseBallBat}});
}

Template cricketBat() {
    return makeItem(
        "ChappoBatlBat",
        {.mesh = meshOf<models::cricketBat>(), .scale = 0.3f, .inHand = 0.58f, .flags = {&Item::IsChappoBat}});
}

Template lighter() {
    // The lighter is marked twice, by its flag and by its tag, and the two are set independently.
    return makeItem("Lighter", {.mesh = meshOf<models::lighter>(),
                                .scale = 0.7f,
                                .inHand = 0.58f,
                                .flags = {&Item::IsLighter},
                                .throwSpeed = 15,
                                .tag = "Lighter"});
}

Template boxingGlove() {
    // The last two numbers are the scale and then the share in the hand. Both are floats, so
    // swapping them would still compile.
    return special("GloveHand", meshOf<models::boxingGlove>(), &Item::IsGloves, 0.6f, 0.7f);
}

Template axe() {
    return special("Axe", meshOf<models::axe>(), &Item::IsAxe, 0.25f, 0.58f);
}

Template knuckleDuster() {
    return special("Castet", meshOf<models::knuckleDuster>(), &Item::IsCastet, 0.4f, 0.5f);
}

Template cactus() {
    return special("Cactus", meshOf<models::cactus>(), &Item::IsCactus, 0.7f, 0.5f);
}

Template shocker() {
    return special("Shocker", meshOf<models::shocker>(), &Item::IsShocker, 0.5f, 0.6f);
}

Template faceMask() {
    return wearable("FaceMask", Item::WearableType::FaceMask,
                    {.mesh = meshOf<models::faceMask>(), .scale = 0.8f, .inHand = 0.38f});
}

Template helmet() {
    return wearable("MotoHelmet", Item::WearableType::Helmet,
                    {.mesh = meshOf<models::helmet>(), .scale = 0.8f, .inHand = 0.33f});
}

Template pacifier() {
    return wearable("Pacifier", Item::WearableType::Pacifier,
                    {.mesh = meshOf<models::pacifier>(), .scale = 0.6f, .inHand = 0.65f});
}

}  // namespace tocalune::items
