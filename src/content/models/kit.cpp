#include "content/models/kit.h"

#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune::kit {

MeshRenderer& show(Object& object, MeshPtr mesh) {
    return object.add<MeshRenderer>(std::move(mesh));
}

Object& addPart(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition) {
    Object& part = parent.addChild(std::move(name), localPosition);
    show(part, std::move(mesh));
    return part;
}

}  // namespace tocalune::kit
