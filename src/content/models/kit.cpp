/*
 * Colours wedges by angle and hangs meshes on scene objects, a part being a child object that is
 * passed through show.
 */
#include "content/models/kit.h"

#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune::kit {

Shape::Paint gores(int count, Color first, Color second) {
    // The sine changes sign every 360 / count degrees, so 8 gives wedges of 45. An even count
    // keeps the colours alternating across the -z seam, where the angle jumps. Captured by value,
    // the colours outlast this call.
    return
        [=](Vec3 at) { return std::sin(std::atan2(at.x, at.z) * static_cast<float>(count) / 2) > 0 ? first : second; };
}

MeshRenderer& show(Object& object, MeshPtr mesh) {
    return object.add<MeshRenderer>(std::move(mesh));
}

Object& addPart(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition) {
    Object& part = parent.addChild(std::move(name), localPosition);
    show(part, std::move(mesh));
    return part;
}

}  // namespace tocalune::kit
