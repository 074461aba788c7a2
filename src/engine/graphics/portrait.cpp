/*
 * Makes textures that hold a posed model instead of pixels. Both overloads gather parts, each with
 * a pose, and pass them to pictureOf(), which turns them together and wraps them up.
 */
#include "engine/graphics/portrait.h"

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {

namespace {

TexturePtr pictureOf(Portrait portrait, Vec3 turn, int size) {
    const Mat4 turned = poseMatrix({}, euler(turn), Vec3(1));
    // The turn goes on the left, so it applies after the part's own pose and swings the whole
    // model about its origin.
    for (Portrait::Part& part : portrait.parts) part.pose = turned * part.pose;
    return std::make_shared<Texture>(Texture{
        .width = size, .height = size, .repeats = false, .portrait = std::make_shared<Portrait>(std::move(portrait))});
}

void addShownParts(Portrait& portrait, const Object& object) {
    for (const Ref<MeshRenderer>& part : object.getAll<MeshRenderer>()) {
        if (part->enabled() && part->mesh) portrait.parts.push_back({part->mesh, part->material, object.worldMatrix()});
    }
    // An inactive child is skipped along with everything below it.
    for (const auto& child : object.children()) {
        if (child->activeSelf()) addShownParts(portrait, *child);
    }
}

}  // namespace

TexturePtr portraitOf(MeshPtr mesh, Vec3 turn, int size) {
    Portrait portrait;
    portrait.parts.push_back({std::move(mesh), nullptr, Mat4(1)});
    return pictureOf(std::move(portrait), turn, size);
}

TexturePtr portraitOf(const Template& recipe, Vec3 turn, int size) {
    Portrait portrait;
    recipe.inspect([&portrait](Object& model) { addShownParts(portrait, model); });
    return pictureOf(std::move(portrait), turn, size);
}

}  // namespace tocalune
