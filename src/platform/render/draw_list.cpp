/*
 * Picks what one view of the scene needs to draw, and in how much detail. Gatherer::visible()
 * walks the mesh renderers and passes those with triangles to add(), which drops what is too far
 * or too small, spreads the rest over the lists of a DrawList and sets their order; the solid and
 * translucent lists are sorted at the end. The fixed parts are gathered without a view, and their
 * signature is computed on the same walk.
 */
#include "platform/render/draw_list.h"

#include "engine/core/world.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {

namespace {

constexpr float fewestPixels = 3;         // across a part that is worth drawing
constexpr float fewestShadowPixels = 22;  // and across one whose shadow is
constexpr float grainPixels = 6;          // the coarsest detail that may be lost
constexpr float farGrainPixels = 12;      // and beyond the near field, where small things crowd the picture
constexpr float nearField = 30;           // metres
constexpr float shadowGrainPixels = 12;

/// Near things go first and floors last, the upper ones before the lower, so that few pixels are shaded in vain.
float solidOrder(const DrawItem& item, float distance) {
    // A floor at height 0 gets 1000 and one at -3 gets 1003, so the upper is drawn first.
    constexpr float afterAllElse = 1000;
    return item.isFloor() ? afterAllElse - item.bounds.high.y : distance;
}

bool shadowShows(const View& view, const Bounds& caster) {
    const Vec3 towardSun = view.daylight.towardSun;
    Bounds reach = caster;
    // How far the shadow of the caster's top runs before it meets height 0: from 2 m up, with
    // towardSun.y at 0.5, it is 4 times towardSun. The box is then stretched to hold the shadow
    // too.
    const Vec3 fall = towardSun * (std::max(caster.high.y, 0.0f) / towardSun.y);
    reach.include({caster.low - fall, caster.high - fall});
    const float distance = reach.distanceTo(view.eye);
    return distance < Gatherer::movingShadowRange &&
           view.pixelsCovered(glm::length(caster.size()), distance) > fewestShadowPixels && view.sees(reach);
}

}  // namespace

void DrawItem::draw(const gl::Program& program) const {
    if (shown && shown->count == 0) return;
    program.set("pose", pose);
    // A mirrored pose reverses the winding, and clockwise has to be front again for the next item.
    const bool turned = mirrored();
    if (turned) glFrontFace(GL_CCW);
    shown ? mesh->draw(*shown) : mesh->draw();
    if (turned) glFrontFace(GL_CW);
}

DrawItem Gatherer::item(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& pose) const {
    // Static, because items keep a pointer to it.
    static const Material plain;
    DrawItem item{.mesh = &meshes_.get(mesh), .material = material ? material.get() : &plain, .pose = pose};
    item.bounds = item.mesh->bounds().transformed(pose);
    if (const TexturePtr texture = item.material->mainTexture()) item.texture = textures_.nameOf(texture);
    return item;
}

DrawItem Gatherer::item(const MeshRenderer& part) const {
    return item(part.mesh, part.material, part.object().worldMatrix());
}

DrawList Gatherer::visible(const View& view) const {
    DrawList list;
    graphics().all<MeshRenderer>().forEach([&](const MeshRenderer& part) {
        if (part.mesh && !part.mesh->triangles.empty()) add(list, part, view);
    });
    std::ranges::stable_sort(list.solid, {}, &DrawItem::order);
    std::ranges::stable_sort(list.translucent, {}, &DrawItem::order);
    return list;
}

void Gatherer::add(DrawList& list, const MeshRenderer& part, const View& view) const {
    DrawItem drawn = item(part);
    const float distance = drawn.bounds.distanceTo(view.eye);
    if (distance > part.drawDistance) return;
    if (view.pixelsCovered(glm::length(drawn.bounds.size()), distance) < fewestPixels) return;

    const MeshPtr& mesh = part.farMesh && distance > part.farDistance ? part.farMesh : part.mesh;
    const Vec3 scale = glm::abs(part.object().worldScale());
    // Mesh units to a pixel, by the largest scale: where a unit covers 50 pixels this is 0.02, and
    // a grain of 6 pixels is 0.12.
    const float pixel = 1 / view.pixelsCovered(std::max({scale.x, scale.y, scale.z}), distance);
    const bool translucent = drawn.material->translucent;
    const bool firstPerson = FirstPerson::holds(part.object());

    // Comes before the test of the view, since a caster out of sight can still throw its shadow
    // into the picture.
    if (part.shadow == Shadow::Moving && !translucent && !firstPerson && shadowShows(view, drawn.bounds)) {
        list.movingCasters.emplace_back(drawn).mesh = &meshes_.get(mesh, pixel * shadowGrainPixels);
    }
    if (!view.sees(drawn.bounds)) return;
    const float grain = pixel * (distance > nearField ? farGrainPixels : grainPixels);
    drawn.mesh = translucent || drawn.texture ? &meshes_.get(mesh) : &meshes_.get(mesh, grain);
    if (translucent) {
        // Negative, so that the farthest is drawn first and nearer ones blend over it.
        drawn.order = -glm::distance(drawn.bounds.centre(), view.eye);
        list.translucent.push_back(drawn);
    } else {
        drawn.order = solidOrder(drawn, distance);
        (firstPerson ? list.firstPerson : list.solid).push_back(drawn);
    }
}

namespace {

template <class Visit>
std::size_t forEachFixed(Visit&& visit) {
    auto signature = static_cast<std::size_t>(world().sceneNumber());
    graphics().all<MeshRenderer>().forEach([&](const MeshRenderer& part) {
        if (part.shadow != Shadow::Fixed || !part.mesh || part.mesh->triangles.empty()) return;
        visit(part);
        // The order of the parts counts too: from 1, parts of 10 and 20 triangles give 41 and then
        // 1291.
        signature = signature * 31 + part.mesh->triangles.size();
    });
    return signature;
}

}  // namespace

FixedParts Gatherer::fixed() const {
    FixedParts parts;
    parts.signature = forEachFixed(
        [&](const MeshRenderer& part) { parts.bounds.include(parts.items.emplace_back(item(part)).bounds); });
    return parts;
}

std::size_t Gatherer::fixedSignature() const {
    // Takes the same walk as fixed(), so the two numbers agree.
    return forEachFixed([](const MeshRenderer&) {});
}

}  // namespace tocalune
