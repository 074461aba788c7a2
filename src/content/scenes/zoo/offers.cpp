/*
 * Sets up the extras a player can pick up in the zoo: hand skins, the shop's door zone and a
 * banana gun. The skins and the door are trigger zones in the scene, each handing over to a
 * component that holds what it needs to act. The gun works through a button instead: it waits in
 * the scene inactive, a click asks for a reward, and the gun being shown is the sign that the
 * reward came. One hovering animation and one sparkle style serve the pads and the unlock hint
 * alike.
 */
#include "content/scenes/zoo/offers.h"

#include <array>
#include <utility>

#include "content/models/hand_skins.h"
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/item_particles.h"
#include "content/templates/items.h"
#include "content/widgets/showing.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "game/player/gun.h"
#include "game/player/player_controller.h"
#include "game/player/skin_zone.h"
#include "game/player/ui_manager.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/vehicles/unlock_zones.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr float padRadius = 0.75f;  // metres

struct SkinPad {
    const char* name;
    Color color;
};

/// In the order of handSkins().
constexpr std::array<SkinPad, 4> skinPads{{
    {"TigerSkin", palette::orange},
    {"ZebraSkin", palette::teal},
    {"LeopardSkin", palette::banana},
    {"RainbowSkin", palette::pink},
}};

/// White, to take a skin's texture. The palm is toward +z.
Shape paw() {
    Shape hand = ellipsoid({0.2f, 0.2f, 0.09f}) + limb({0, -0.42f, 0}, {0, -0.12f, 0}, 0.11f, 0.1f) +
                 capsule({0.14f, -0.06f, 0}, {0.3f, 0.07f, 0.03f}, 0.055f, {}, 6);
    // A finger starts 0.14 above the origin it is turned about, so the lean moves its root
    // sideways as well as tilting it. That fans the four out, 18 degrees apart.
    for (const float lean : {-27.0f, -9.0f, 9.0f, 27.0f}) {
        hand += capsule({0, 0.14f, 0}, {0, 0.38f, 0.03f}, 0.052f, {}, 6).turned(0, 0, lean);
    }
    return hand;
}

Shape pad(Color color) {
    return cylinder(padRadius, 0.03f, palette::panel, 20) + torus(padRadius, 0.05f, color, 20, 4).at(0, 0.02f, 0);
}

Shape pawPrint(Color color) {
    Shape print = disc(0.24f, color).scaled(1, 1, 0.85f).at(0, 0, -0.12f);
    for (const float yaw : {-48.0f, -16.0f, 16.0f, 48.0f})
        print += disc(0.09f, color, 8).at(0, 0, 0.36f).turned(0, yaw, 0);
    return print;
}

const AnimationGraphPtr& hovering() {
    // Built on the first call and shared from then on. The turn ends at 360 degrees, the pose it
    // began with, so the loop has no visible jump.
    static const AnimationGraphPtr graph =
        graphOf(AnimationClip::loop(4).turn("", {{0, {}}, {1, {0, 360, 0}}}).bob("", {0, 0.06f, 0}, 2), "Hover");
    return graph;
}

ParticleStyle risingSparkles(Color color) {
    ParticleStyle style = particles::sparkles(color);
    style.rate = 12;
    style.lifetime = {1, 1.6f};
    style.spread = 6;
    style.area = {padRadius, 0, padRadius};
    return style;
}

void addSkinPad(Zoo& zoo, int skin, Vec3 place) {
    // at() throws for an index outside the table, so a skin without a pad fails here before
    // anything is added to the scene.
    const SkinPad& look = skinPads.at(skin);
    zoo.scenery.add((pad(look.color) + pawPrint(look.color).turned(0, -90, 0).at(0, 0.038f, 0)).at(place));

    Object& zone = zoo.scene.add(look.name, place).setLayer(Layer::Zone);
    zone.add<SphereCollider>(0.5f, worldUp * 0.8f).setTrigger(true);
    // PlayerId carries the index of the skin, the same one that picks the sample's texture below.
    zone.add<Ontriggerenter>().PlayerId = skin;
    zone.add<ParticleSystem>(risingSparkles(look.color));

    Object& sample = zone.addChild("Paw", worldUp * 0.9f);
    sample.add<MeshRenderer>(meshOf<paw>(), makeMaterial({}, handSkins().at(skin)));
    sample.add<Animator>(hovering());
}

}  // namespace

void addPawParlour(Zoo& zoo) {
    constexpr float spacing = 2.3f;
    constexpr layout::Plot plot = layout::pawParlour;
    for (int skin = 0; skin < std::ssize(skinPads); ++skin) {
        // The half step centres each pad in its own 2.3 m stretch: the four stand 1.15, 3.45, 5.75
        // and 8.05 m from the plot's south edge.
        addSkinPad(zoo, skin, {plot.centre().x, 0, plot.south + spacing * (static_cast<float>(skin) + 0.5f)});
    }
    addSign(zoo.scenery, {plot.centre().x, 0, plot.north - 0.4f}, 160, "🐾 Paw parlour", palette::grape);
}

Object& addUnlockHint(Object& zone, float keyHeight) {
    // The key is a child of the hint, so whoever holds the returned object has sparkles and key
    // together.
    Object& hint = zone.addChild("Particle");
    hint.add<ParticleSystem>(risingSparkles(palette::banana));
    Object& key = hint.addChild("Key", worldUp * keyHeight);
    key.add<WorldLabel>("🔑", 0.6f).facesCamera = true;
    key.add<Animator>(hovering());
    return hint;
}

void addShopDoorZone(Zoo& zoo, Vec3 doorstep) {
    Object& zone = zoo.scene.add("ShopDoorZone", doorstep).setLayer(Layer::Zone);
    zone.add<BoxCollider>(Vec3{2.6f, 2, 3}, worldUp).setTrigger(true);

    // The right side of an assignment is evaluated first, so the hint is already in the zone when
    // the DoorTrigger is added.
    zone.add<DoorTrigger>().Particle = addUnlockHint(zone, 0.8f);
}

void addGunOffer(Zoo& zoo) {
    Object& prize = zoo.scene.add(items::bananaGun()).setActive(false);
    const Ref<Gun> gun = prize.get<Gun>();
    gun->playerCamera = zoo.camera;

    const Ref<UI_Manager> hub = zoo.hud.hub;
    Button& offer = addButton(*hub->InventerPanal->child("Card"), "GunForVideo", centred({280, 68}, {152, -200}),
                              {.icon = "🍌", .label = "Banana gun", .color = palette::orange});
    addAdBadge(faceOf(offer).object());
    offer.onClick.add(gun, [gun] {
        // Set before the request goes out, so that the gun is known however soon the reward
        // arrives.
        PlayerController::PendingGunReward = gun;
        requestReward(RewardCode::ThrownObject);
    });

    // The grant shows the gun for the first time.
    prize.add<Showing>().shown.add(offer, [&offer, hub] {
        // exchange disables the button and tells whether it was still enabled. Only the first
        // showing closes the panel; when the gun is shown again later, the panel is left as it is.
        if (std::exchange(offer.interactable, false)) hub->PressInventeryPanalOff();
    });
}

}  // namespace tocalune
