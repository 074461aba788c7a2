/*
 * Looks objects up by an exact match on their name or tag, by walking the world's roots and what
 * lies below them. The two single lookups share findBy and give an empty Ref when nothing matches.
 */
#include "engine/core/search.h"

#include "engine/core/world.h"

namespace tocalune {
namespace {

Ref<Object> findBy(std::string Object::*field, std::string_view value, Among among) {
    Object* found = nullptr;
    walkObjects(among, [&](Object& object) {
        // The walk has no early exit, so this test keeps the first match and spares later objects
        // the comparison.
        if (!found && object.*field == value) found = &object;
    });
    return found;
}

}  // namespace

const std::vector<std::unique_ptr<Object>>& rootObjects() {
    return world().roots();
}

Ref<Object> findByName(std::string_view name, Among among) {
    return findBy(&Object::name, name, among);
}

Ref<Object> findByTag(std::string_view tag, Among among) {
    return findBy(&Object::tag, tag, among);
}

std::vector<Ref<Object>> findAllByTag(std::string_view tag, Among among) {
    std::vector<Ref<Object>> found;
    walkObjects(among, [&](Object& object) {
        if (object.tag == tag) found.emplace_back(object);
    });
    return found;
}

}  // namespace tocalune
