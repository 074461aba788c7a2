/*
 * Builds the prank shop with its garden, its locked double door and its stock. Places are worked
 * out in the building's own space, and there are two ways from there into the world. What goes to
 * the scenery or onto the counters passes through inWorld, while the roof, the door and the aim's
 * shield hang on the shop object, whose own position and turn do the same work. Both must keep
 * using the same middle and facing, or the door would part from its walls.
 */
#include "content/scenes/zoo/shop.h"

#include "content/models/kit.h"
#include "content/models/shop_building.h"
#include "content/models/trinkets.h"
#include "content/palette.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/offers.h"
#include "content/scenes/zoo/wares.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/items.h"
#include "engine/animation/animator.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/shared/layers.h"

namespace tocalune {
namespace {

using namespace shop_building;

constexpr float facing = 90;  // east
constexpr Vec3 middle = layout::shopBuilding.centre();
// The quarter turn swaps the axes, so the building's depth lies along the world's x and its width
// along z. This stops the build if the plot and the model no longer agree.
static_assert(layout::shopBuilding.size() == Vec3(depth, 0, width));

/// From the building's own space, in which its door faces +z.
Vec3 inWorld(Vec3 local) {
    // Turns first and moves after: at 90 degrees a local {0, 0, 1} ends up 1 m east of the middle,
    // and {1, 0, 0} ends up 1 m south of it.
    return middle + euler(0, facing, 0) * local;
}

void addSolid(Scenery& scenery, const Block& block) {
    // The size stays in the building's axes, since the box itself is turned by facing.
    scenery.addBox(inWorld(block.centre), block.size, facing);
}

void addBuilding(Scenery& scenery) {
    scenery.add(exterior().turned(0, facing, 0).at(middle));
    scenery.addDetail(interior().turned(0, facing, 0).at(middle));
    for (const Block& block : solidBlocks()) addSolid(scenery, block);

    scenery.addLabel("PRANK SHOP", inWorld(signCentre), facing, 0.9f, palette::grape.darker(0.45f));
    scenery.addLabel("💸 🔫 ⚡", inWorld(windowCentre), facing, 0.6f, {});
    scenery.addLabel("🤡 🥊 🌵", inWorld(windowCentre * Vec3{-1, 1, 1}), facing, 0.6f, {});
    scenery.addLabel("Stare at it, and it is yours!", inWorld(noticeCentre), facing, 0.34f, palette::ink);
}

void addGarden(Scenery& scenery) {
    for (const float side : {-1.0f, 1.0f}) {
        addFlowerBed(scenery, inWorld({side * 3.7f, 0, depth / 2 + 0.9f}), 0.7f, side > 0 ? 1 : 3);
        // Serves as a distance and as a turn: -3, 0 and 3 turn the bushes by -120, 0 and 120
        // degrees, so that neighbours differ. Behind the shop it is halved, which puts them 1, 2.5
        // and 4 m from the middle line.
        for (const float along : {-3.0f, 0.0f, 3.0f}) {
            scenery.place(props::floweringBush(), inWorld({side * (width / 2 + 0.8f), 0, along}), along * 40);
            scenery.place(props::bush(), inWorld({side * 2.5f + along / 2, 0, -depth / 2 - 0.9f}), along * 40);
        }
        scenery.place(props::palmTree(), inWorld({side * 5.6f, 0, -depth / 2 - 2.6f}), side * 70, 1.3f);
    }
}

// Built on the first call and shared after that. The part names must match those of the children
// that addDoor creates.
AnimationGraphPtr doorGraph() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        graph.state("Locked", AnimationClip::loop(2.2f).swing("Padlock", {0, 0, 5}));
        // The padlock hops, drops and shrinks to nothing while the leaf begins to turn. The leaf
        // swings out to 104 degrees and settles back at 96.
        const AnimationClip opening =
            AnimationClip::once(1.4f)
                .turn("DoorL", {{0.25f, {}}, {0.8f, {0, 104, 0}}, {1, {0, 96, 0}}})
                .mirror()
                .move("Padlock", {{0, {}}, {0.15f, {0, 0.2f, 0.1f}}, {0.4f, {0, -1.1f, 0.3f}}})
                .scale("Padlock", {{0.3f, Vec3(1)}, {0.5f, {}}});
        // No transition leads back to Locked, so the door stays open once it has been opened.
        graph.state("Open", opening).from({"Locked"}, {whenOn("ShopDoorOpen")});
        return graph.compile();
    }();
    return shared;
}

void addDoor(Object& shop, UI_Manager& hub) {
    Object& door = shop.addChild("ShopDoor", {0, 0, depth / 2});
    for (const auto& [name, side] : {std::pair{"DoorL", -1.0f}, {"DoorR", 1.0f}}) {
        // The hinge sits at the leaf's outer edge, and the leaf is shifted back by half its width
        // towards the middle. Turning the hinge therefore swings the leaf about its edge and not
        // about its centre, and the collider goes with it.
        Object& hinge = door.addChild(name, {side * leafSize.x, 0, 0});
        Object& leaf =
            kit::addPart(hinge, "Leaf", kit::meshOf<doorLeaf>(), {-side * leafSize.x / 2, leafSize.y / 2, 0});
        leaf.add<BoxCollider>(leafSize);
    }
    kit::addPart(door, "Padlock", kit::meshOf<trinkets::padlock>(), {0, 1.05f, 0.16f}).setLocalScale(0.85f);
    hub.AnimShopDoorOpen = door.add<Animator>(doorGraph());
    hub.ShopDoorOpen = door;
}

/// The aim sees nothing but items, so it would reach through the walls. From outside it meets this instead.
void shieldStock(Object& shop) {
    // Raised by half its height, so that the box reaches from the floor up to the full height of
    // the building.
    Object& shield = shop.addChild("AimShield", worldUp * (height / 2)).setLayer(layers::Item);
    shield.add<BoxCollider>(Vec3{width, height, depth}).setTrigger(true);
}

void addStock(const Zoo& zoo) {
    using namespace items;
    using Bag = PlayerController;
    constexpr Vec3 sideOn{0, 90, 0};
    constexpr Vec3 backwards{0, 180, 0};
    const auto fill = [&zoo](const Block& counter, float turn, const std::vector<Ware>& wares) {
        const Vec3 top = counter.centre + worldUp * (counter.size.y / 2);
        // The longer side counts as the shelf's length, whichever axis the counter runs along.
        // With turns of 0, -90 and 90, the shelves face 90, 0 and 180 degrees in the world.
        layOut(zoo, {inWorld(top), std::max(counter.size.x, counter.size.z), facing + turn}, wares);
    };

    fill(gunCounter, 0,
         {{pistol(), sideOn, &Bag::gunItem},
          {rifle(), sideOn, &Bag::gunItem2},
          {drumGun(), sideOn, &Bag::gunItem3},
          {blunderbuss(), sideOn},
          {electricGun(), sideOn, &Bag::electricGunItem},
          {moneyGun(), sideOn, &Bag::moneyGunItem}});
    fill(leftCounter, -90,
         {{baseballBat(), {}, &Bag::BaseBallBatitem},
          {cricketBat(), {}, &Bag::ChappoBatitem},
          {axe()},
          {knife()},
          {boxingGlove(), {-90, 180, 0}},
          {knuckleDuster(), {-90, 0, 0}}});
    fill(rightCounter, 90,
         {{lighter(), {}, &Bag::lighterItem},
          {shocker()},
          {cactus(), backwards},
          {bomb()},
          {dart(), sideOn},
          {basketball()}});
    fill(middleTable, 0, {{faceMask()}, {pacifier()}, {helmet()}});
}

}  // namespace

void addShop(Zoo& zoo) {
    Object& shop = zoo.scene.add("Shop", middle).setLocalEuler({0, facing, 0});
    shop.add<MapMarker>("🛍️");
    kit::show(shop, kit::meshOf<roof>()).shadow = Shadow::None;
    addBuilding(zoo.scenery);
    addGarden(zoo.scenery);
    addDoor(shop, *zoo.hud.hub);
    addShopDoorZone(zoo, inWorld({0, 0, depth / 2 + 1.4f}));
    shieldStock(shop);
    addStock(zoo);
}

}  // namespace tocalune
