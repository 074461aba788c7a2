/*
 * Adds one object that pairs a renderer, still without a mesh, with the component for the skid
 * marks.
 */
#include "content/scenery/skid_mesh.h"

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/vehicles/skid_marks.h"

namespace tocalune {

void addSkidMesh(Scene& scene, float markWidth) {
    constexpr float darkest = 0.5f;
    // Just over the 0.04 that Scenery allows for what lies flat on the ground.
    constexpr float aboveRoads = 0.045f;
    Object& object = scene.add("Skidmarks");
    object.add<MeshRenderer>(
        nullptr, makeMaterial({.color = Color::white().withAlpha(darkest), .unlit = true, .translucent = true}),
        Shadow::None);
    auto& marks = object.add<KEJSkidmarks>();
    marks.markWidth = markWidth;
    marks.groundOffset = aboveRoads;
}

}  // namespace tocalune
