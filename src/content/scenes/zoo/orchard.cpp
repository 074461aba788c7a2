/*
 * Builds three fruit trees, their shared shake button, a sign and a planted border along the west
 * wall. Each tree is a mesh with its fruit modelled in, a trigger zone around the trunk and a
 * TreeShake that gets the button, the fruit to drop and the point to drop it from. The button has
 * to be made first, as all three trees refer to the same one.
 */
#include "content/scenes/zoo/orchard.h"

#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/items.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/player/props/tree_shake.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr float shakingReach = 2;  // metres from the trunk

/// A round tree with fruit all over the outside of its crown.
Shape laden(Color fruit) {
    constexpr Vec3 crownCentre{0, 3.2f, 0};
    constexpr int count = 16;
    const Shape& tree = props::roundTree().near;
    Shape shape = tree;
    for (int i = 0; i < count; ++i) {
        // Successive fruits turn by 137.5 degrees, the golden angle, while the pitch sweeps down
        // the range, so they spread without lining up in columns. The last one stops at about -30
        // degrees, since i never reaches count.
        const float pitch = lerp(38.0f, -35.0f, static_cast<float>(i) / count);
        const Vec3 wanted = crownCentre + euler(pitch, 137.5f * static_cast<float>(i), 0) * worldForward * 2.3f;
        // The wanted point may float beside the leaves, so the fruit goes to the nearest vertex
        // instead. The search runs over the bare tree, not the growing shape, or fruit could
        // settle on earlier fruit.
        const Vec3 leaf =
            std::ranges::min(tree.mesh().vertices, {}, [wanted](Vec3 at) { return glm::distance(at, wanted); });
        shape += sphere(0.16f, {}, 8).gradient(fruit, fruit.lighter(0.3f)).at(leaf);
    }
    return shape;
}

Shape appleTree() {
    return laden(Color::hex(0xFF4A3D));
}

Shape orangeTree() {
    return laden(palette::orange);
}

Shape bananaPalm() {
    const Shape banana =
        tube({{}, {0, -0.25f, 0.16f}, {0, -0.55f, 0.1f}}, {0.03f, 0.08f, 0.03f}, palette::banana, 5, 2);
    const Shape& palm = props::palmTree().near;
    const Extent extent = palm.bounds();
    // Taken from the palm's bounds, 1 m below its top, so the bunches follow if the palm model
    // changes size.
    const Vec3 heart{extent.centre().x, extent.high.y - 1, extent.centre().z};
    return palm + banana.at(0, 0, 0.08f).ring(5).at(0, 0, 0.4f).ring(3).at(heart);
}

void addFruitTree(Zoo& zoo, Button& shakeButton, std::string name, MeshPtr mesh, std::vector<Template> fruit,
                  Vec3 foot) {
    Object& tree = zoo.scene.add(std::move(name), foot).setLayer(Layer::Zone);
    show(tree, std::move(mesh)).shadow = Shadow::Fixed;
    // The centre is 0.8 m up, so at ground level the sphere reaches about 1.83 m from the trunk,
    // not the full 2.
    tree.add<SphereCollider>(shakingReach, worldUp * 0.8f).setTrigger(true);
    zoo.scenery.addPost(foot, 0.3f, 3);
    zoo.scenery.add(disc(1.3f, palette::wood.lighter(0.25f), 14).at(foot + worldUp * 0.015f));

    auto& shake = tree.add<TreeShake>();
    shake.shakeButton = shakeButton;
    shake.fruitPrefabs = std::move(fruit);
    shake.spawnPoint = tree.addChild("Bough", {0.95f, 2.6f, 0});
}

}  // namespace

void addOrchard(Zoo& zoo) {
    const Vec3 middle = layout::orchard.centre();
    Button& shakeButton = addPrompt(zoo.hud, "shakeButton", "🌳", "Shake", palette::leaves);
    // The trees stand over 6 m apart and each zone has a radius of 2 m, so no two zones overlap
    // and one button can serve them all.
    addFruitTree(zoo, shakeButton, "AppleTree", meshOf<appleTree>(), {items::apple()}, middle + Vec3(0.5f, 0, -6));
    addFruitTree(zoo, shakeButton, "BananaPalm", meshOf<bananaPalm>(),
                 {items::banana(), items::banana(), items::coconut()}, middle + Vec3(-0.8f, 0, 0));
    addFruitTree(zoo, shakeButton, "OrangeTree", meshOf<orangeTree>(), {items::orange()}, middle + Vec3(0.5f, 0, 6));
    addSign(zoo.scenery, middle + Vec3(-2.6f, 0, 3), 90, "🍎 Shake a tree!", palette::leaves);

    Random random(9);
    for (int i = 0; i < 8; ++i) {
        // The half step puts each bush in the middle of its eighth of the wall, which leaves half
        // a gap at either end.
        const Vec3 byTheWall{layout::orchard.west + 0.4f, 0,
                             lerp(layout::orchard.south, layout::orchard.north, (static_cast<float>(i) + 0.5f) / 8)};
        plant(zoo.scenery, i % 2 == 0 ? props::floweringBush() : props::fern(), byTheWall, random);
        plant(zoo.scenery, props::flowers(i), byTheWall + Vec3(random.range(1, 6), 0, random.range(-1, 1)), random);
    }
}

}  // namespace tocalune
