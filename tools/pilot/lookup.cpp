/*
 * Finds objects by the names a script uses, by walking the whole world, hidden objects included,
 * and ranking those that match. Nothing is kept between calls, so an answer reflects the world as
 * it is then.
 */
#include "pilot/lookup.h"

#include <string_view>

#include "engine/core/search.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "pilot/script.h"

namespace tocalune::pilot {
namespace {

bool answersTo(const Object& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    // Any ancestor will do, not just the parent: "Zoo/Buy" finds a Buy inside a Panel inside Zoo.
    // Longer paths repeat this with the part before the last slash.
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        if (answersTo(*above, path.substr(0, slash))) return true;
    }
    return false;
}

int prominence(const Object& object) {
    if (!object.active()) return 0;
    return object.get<UiRect>() && ui().reachable(object) ? 2 : 1;
}

}  // namespace

Ref<Object> lookUp(const std::string& name) {
    std::vector<Object*> equals;
    walkObjects(Among::All, [&](Object& object) {
        if (answersTo(object, name)) equals.push_back(&object);
    });
    if (equals.empty()) return {};
    // Takes the first of those that rank highest, so a tie goes to the object walked first.
    return *std::ranges::max_element(equals, {}, [](const Object* object) { return prominence(*object); });
}

Object& require(const std::string& name) {
    if (const Ref<Object> object = lookUp(name)) return *object;
    throw Failure("an object named " + name, "none");
}

Vec3 aimPoint(Object& object) {
    for (const Ref<Collider>& collider : object.getAll<Collider>()) {
        // A trigger is passed over, so an object with only triggers is aimed at by its meshes, or
        // by its position if it has none.
        if (collider->running() && !collider->isTrigger()) return collider->worldCentre();
    }
    Bounds seen;
    for (const Ref<MeshRenderer>& part : object.getAllInChildren<MeshRenderer>()) seen.include(part->bounds());
    return seen.empty() ? object.position() : seen.centre();
}

}  // namespace tocalune::pilot
