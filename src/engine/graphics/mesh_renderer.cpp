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

}  // namespace tocalune
