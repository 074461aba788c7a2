/*
 * Describes the toy guns and what they shoot. Bullet guns go through gun, which passes a recipe to
 * makeItem and fits a Gun component with its muzzle, speed and bullets. The electric gun fits the
 * same component but shoots sparks, and the money gun has no Gun, only a stream of banknotes
 * waiting at the muzzle. Projectiles are templates too, built on one shared light body.
 */
#include "content/models/items/food.h"
#include "content/models/items/toy_guns.h"
#include "content/models/kit.h"
#include "content/templates/item_particles.h"
#include "content/templates/item_recipe.h"
#include "content/templates/items.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/bullet.h"
#include "game/player/gun.h"
#include "game/shared/layers.h"

namespace tocalune::items {
namespace {

using kit::meshOf;
using Item = PickableObject;

constexpr float gunInHand = 0.62f;
constexpr float bulletSpeed = 35;  // m/s: slow enough to be seen
constexpr float sparkSpeed = 20;   // m/s

void makeProjectile(Object& object, const char* tag, float radius) {
    object.tag = tag;
    object.setLayer(layers::Projectile);
    object.add<SphereCollider>(radius);
    object.add<RigidBody>().setMass(0.05f);
}

// The muzzle flash belongs to the bullet, so each shot brings its own and the gun needs none.
Template bullet(const MeshPtr& mesh) {
    return {"Bullet", [mesh](Object& object) {
                makeProjectile(object, "Bullet", 0.05f);
                object.add<MeshRenderer>(mesh, nullptr, Shadow::None);
                object.add<ParticleSystem>(particles::muzzleFlash());
                object.add<Bullet>().hitEffectPrefab = particles::burstOf("BulletHit", particles::bulletStars());
            }};
}

Template spark() {
    return {"Spark", [](Object& object) {
                // This tag is spelled unusually; any code that compares it must use the very same
                // letters.
                makeProjectile(object, "ELectric", 0.12f);
                object.add<ParticleSystem>(particles::sparkTrail());
            }};
}

// Takes the mesh's farthest point along z as the end of the barrel, so a gun must be modelled
// pointing that way, with its barrel at the shared barrelHeight. The length is in the mesh's own
// units, which suits a child of the model: when the model is scaled, the muzzle moves with it.
Object& addMuzzle(Object& model) {
    const float length = Bounds::of(*model.get<MeshRenderer>()->mesh).high.z;
    return model.addChild("Muzzle", {0, models::barrelHeight, length});
}

// Expects a model with a MeshRenderer, which addMuzzle measures. Speed and ammunition are left to
// the caller.
Gun& arm(Item& item, Object& model) {
    auto& gun = item.object().add<Gun>();
    gun.firePoint = addMuzzle(model);
    gun.AdGun = item.AD;
    return gun;
}

Template gun(std::string name, Recipe recipe, float fireRate, const std::vector<Template>& bullets) {
    // Grip, flags and throwing speed are overwritten, whatever the recipe held. The electric and
    // money guns need flags of their own, so they call makeItem directly.
    recipe.inHand = gunInHand;
    recipe.flags = {&Item::isGun};
    recipe.throwSpeed = 8;
    // The bullets are captured by copy, since the list passed in is a temporary that is gone once
    // the template has been made.
    return makeItem(std::move(name), std::move(recipe), [fireRate, bullets](Item& item, Object& model) {
        Gun& gun = arm(item, model);
        gun.fireRate = fireRate;
        gun.bulletSpeed = bulletSpeed;
        gun.bulletPrefabs = bullets;
    });
}

Template foamDart() {
    return bullet(meshOf<models::foamDart>());
}

Template cork() {
    return bullet(meshOf<models::cork>());
}

}  // namespace

Template pistol() {
    return gun("Gun 1", {.mesh = meshOf<models::pistol>()}, 0.25f, {foamDart()});
}

Template rifle() {
    return gun("Gun 2", {.mesh = meshOf<models::rifle>(), .scale = 0.25f}, 0.15f, {foamDart()});
}

Template drumGun() {
    return gun("Gun 3", {.mesh = meshOf<models::drumGun>(), .scale = 0.4f}, 0.1f, {foamDart(), cork()});
}

Template blunderbuss() {
    return gun("Gun 4", {.mesh = meshOf<models::blunderbuss>(), .scale = 0.7f, .badge = true}, 0.3f, {cork()});
}

Template bananaGun() {
    return gun("Gun 5", {.mesh = meshOf<models::bananaGun>(), .scale = 0.7f, .badge = true}, 0.2f,
               {bullet(meshOf<models::banana>())});
}

Template electricGun() {
    const Recipe recipe{.mesh = meshOf<models::rayGun>(),
                        .scale = 0.4f,
                        .inHand = gunInHand,
                        .flags = {&Item::IsElectricGun},
                        .tag = "ElectricGun"};
    return makeItem("ElectricGun", recipe, [](Item& item, Object& model) {
        Gun& gun = arm(item, model);
        gun.IsElectricGun = true;
        // Sparks take the place of bullets here, so bulletPrefabs and fireRate keep the defaults
        // of Gun.
        gun.electricParticlePrefab = spark();
        gun.bulletSpeed = sparkSpeed;
    });
}

Template moneyGun() {
    const Recipe recipe{.mesh = meshOf<models::moneyGun>(),
                        .scale = 0.4f,
                        .inHand = gunInHand,
                        .flags = {&Item::IsMonkeyGun},
                        .tag = "MoneyGun"};
    // The banknotes do not start by themselves; whatever handles IsMonkeyGun has to play the
    // system.
    return makeItem("MoneyGun", recipe,
                    [](Item&, Object& model) { particles::addWaiting(addMuzzle(model), particles::banknotes()); });
}

}  // namespace tocalune::items
