/*
 * Makes objects from shared recipes. A Template holds a pointer to one constant recipe, so copying
 * it is cheap and equality means the same recipe, not equal contents. Instantiating creates the
 * object first and then fills it inside World::build, which puts off the components' callbacks
 * until the object is complete.
 */
#include "engine/core/template.h"

#include "engine/core/world.h"

namespace tocalune {

Template::Template(std::string name, Build build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const Template::Recipe& Template::recipe() const {
    if (!recipe_) throw std::logic_error("used an empty Template");
    return *recipe_;
}

void Template::inspect(const std::function<void(Object&)>& look) const {
    world().buildAndDiscard(*this, look);
}

Object& instantiate(const Template& recipe, Vec3 position, Quat rotation) {
    Object& copy = createObject(recipe.name());
    world().build([&] {
        // The pose is set after the recipe has run, so it replaces one the recipe gave, and within
        // the build, so components first wake at the final place.
        recipe.build(copy);
        copy.setLocalPose(position, rotation);
    });
    return copy;
}

Object& instantiate(const Template& recipe, Object& parent) {
    Object& copy = parent.addChild(recipe.name());
    world().build([&] { recipe.build(copy); });
    return copy;
}

Template loadResource(const std::string& name) {
    const auto& resources = world().catalogue().resources;
    const auto found = resources.find(name);
    // A missing name is not an error here; the empty Template throws once its name or recipe is
    // used.
    return found == resources.end() ? Template{} : found->second;
}

}  // namespace tocalune
