/*
 * Turns a Recipe into a Template and sets the finished items down in the world. makeItem measures
 * the mesh once, and its builder then gives each copy a scaled body, an outline, a model and a
 * PickableObject before it calls the kind's own finish step. The object carries the scale of the
 * hand while its model undoes it, so colliders are divided by the scale and the mesh still
 * measures in metres. place builds a copy first and then lifts it by the depth that its collider
 * reaches below the origin.
 */
#include "content/templates/item_recipe.h"

#include "content/models/kit.h"
#include "content/templates/items.h"
#include "content/templates/shrinks_in_hand.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/shared/layers.h"

namespace tocalune::items {
namespace {

constexpr float leastThickness = 0.14f;  // metres, so that a thumb can put the cross-hair on it
constexpr float mass = 0.5f;             // kilograms
constexpr float drawDistance = 35;       // metres

// Collider sizes are local and grow with the object's scale, so they are divided by it here. A
// ball 0.3 metres wide at scale 0.3 gets a local radius of 0.5, which is 0.15 metres in the world.
void addBody(Object& item, const Recipe& recipe, const Bounds& bounds) {
    const Vec3 size = glm::max(bounds.size(), Vec3(leastThickness));
    auto& body = item.add<RigidBody>().setMass(mass);
    if (recipe.round) {
        item.add<SphereCollider>(std::min(size.x, size.z) / 2 / recipe.scale);
        body.angularDamping = 4;
    } else {
        item.add<BoxCollider>(size / recipe.scale, bounds.centre() / recipe.scale);
        body.angularDamping = 0.5f;
    }
}

Object& addBadge(Object& model, const Bounds& bounds) {
    Object& badge = model.addChild("AD", {bounds.centre().x, bounds.high.y + 0.14f, bounds.centre().z});
    auto& label = badge.add<WorldLabel>("🎬", 0.17f);
    label.facesCamera = true;
    label.drawDistance = 12;
    return badge;
}

/// How far the bottom of its collider lies under an item's origin.
float depthOf(const Object& item) {
    if (const auto ball = item.get<SphereCollider>()) return ball->radius() * item.localScale().y;
    const Ref<BoxCollider> box = item.get<BoxCollider>();
    const Bounds local{box->centre() - box->size() / 2.0f, box->centre() + box->size() / 2.0f};
    // The box is measured after it is turned, since an item laid on its side has a different
    // lowest point.
    return item.position().y - local.transformed(item.worldMatrix()).low.y;
}

}  // namespace

Template makeItem(std::string name, Recipe recipe, std::function<void(PickableObject&, Object&)> finish) {
    const Bounds bounds = Bounds::of(*recipe.mesh);
    return {std::move(name), [recipe = std::move(recipe), finish = std::move(finish), bounds](Object& object) {
                object.tag = recipe.tag;
                object.setLayer(layers::Item).setLocalScale(recipe.scale);
                addBody(object, recipe, bounds);
                object.add<Outline>();

                static const MaterialPtr shiny = makeMaterial({.gloss = 0.3f});
                // The scale must be set before ShrinksInHand is added, because that takes the
                // local scale it finds as the full size.
                Object& model = object.addChild("Model").setLocalScale(1 / recipe.scale);
                model.add<MeshRenderer>(recipe.mesh, shiny).drawDistance = drawDistance;
                model.add<ShrinksInHand>(recipe.inHand);

                auto& item = object.add<PickableObject>();
                item.throwForce = recipe.throwSpeed;
                for (const auto flag : recipe.flags) item.*flag = true;
                if (recipe.badge) item.AD = addBadge(model, bounds);
                // It runs last, so a kind may count on the body, collider, flags and badge.
                if (finish) finish(item, model);
            }};
}

Object& place(const Template& item, Vec3 surface, Vec3 angles) {
    Object& object = instantiate(item, surface, euler(angles));
    object.setPosition(surface + worldUp * depthOf(object));
    const Ref<PickableObject> record = object.get<PickableObject>();
    if (record->isHomeKind()) record->initalPoisition = createObject("Home");
    return object;
}

}  // namespace tocalune::items
