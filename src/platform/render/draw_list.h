#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view.h"

namespace tocalune {

class MeshRenderer;

/// One mesh at one pose, good for the frame in which it was made.
struct DrawItem {
    GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    GLuint texture = 0;
    Mat4 pose;
    Bounds bounds;                    ///< in world space
    float order = 0;                  ///< the lowest is drawn first
    std::optional<IndexRange> shown;  ///< the triangles that show, where they were sorted out

    bool isFloor() const { return bounds.high.y < 0.1f; }
    /// Its front faces turn the other way.
    bool mirrored() const { return glm::determinant(glm::mat3(pose)) < 0; }
    /// How many triangles it hands over.
    int triangles() const { return shown ? static_cast<int>(shown->count / 3) : mesh->triangles(); }
    /// With the program in use, whose `pose` it sets.
    void draw(const gl::Program& program) const;
};

using DrawItems = std::vector<DrawItem>;

/// The meshes that one view of the scene needs, pass by pass.
struct DrawList {
    DrawItems firstPerson;
    DrawItems solid;
    DrawItems translucent;
    DrawItems movingCasters;
};

/// The parts of the scene that never move.
struct FixedParts {
    DrawItems items;
    Bounds bounds;
    /// Changes when they do, so that what is made from them can tell when to make it again.
    std::size_t signature = 0;
};

/// Turns the scene's mesh renderers into things to draw.
class Gatherer {
public:
    static constexpr float movingShadowRange = 22;  ///< metres

    Gatherer(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}

    DrawItem item(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& pose) const;
    DrawItem item(const MeshRenderer& part) const;
    DrawList visible(const View& view) const;
    FixedParts fixed() const;
    /// What `fixed().signature` would be, found without gathering the parts.
    std::size_t fixedSignature() const;

private:
    void add(DrawList& list, const MeshRenderer& part, const View& view) const;

    MeshCache& meshes_;
    TextureCache& textures_;
};

}  // namespace tocalune
