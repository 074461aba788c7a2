/*
 * Fills in a missing material on demand, places the mesh's bounds in the world, and tests an
 * object against each running FirstPerson by its place in the hierarchy.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/core/object.h"

namespace tocalune {

Material& MeshRenderer::ensureMaterial() {
    if (!material) material = makeMaterial();
    return *material;
}

Bounds MeshRenderer::bounds() const {
    return mesh ? Bounds::of(*mesh).transformed(object().worldMatrix()) : Bounds{};
}

bool FirstPerson::holds(const Object& object) {
    bool within = false;
    graphics().all<FirstPerson>().forEach([&](const FirstPerson& arms) { within |= object.isWithin(arms.object()); });
    return within;
}

}  // namespace tocalune
