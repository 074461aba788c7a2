#pragma once

#include <map>
#include <optional>

#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh.h"
#include "platform/render/gl.h"
#include "platform/render/resource_cache.h"

namespace tocalune {

/// Some of a mesh's triangles, as indices in a buffer of their own.
struct IndexRange {
    GLuint buffer = 0;
    std::size_t first = 0;
    std::uint32_t count = 0;
};

/// The GL copy of a mesh. Its attributes are position, normal, colour and texture coordinates, in that order.
class GpuMesh {
public:
    /// Takes note of a new revision; the copy itself is made when it is first drawn.
    void follow(const Mesh& mesh);
    void draw();
    void draw(const IndexRange& some);

    const Mesh& source() const { return *source_; }
    const Bounds& bounds() const { return bounds_; }
    int triangles() const { return static_cast<int>(source_->triangles.size() / 3); }

private:
    void bind();
    void upload();

    const Mesh* source_ = nullptr;
    int revision_ = 0;
    bool uploaded_ = false;
    Bounds bounds_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    std::optional<gl::Buffer> uvs_;
    gl::Buffer indices_;
};

/// The GL copies of the engine's meshes, and simpler ones for the distance.
class MeshCache {
public:
    /// Lets go of what is no longer needed.
    void beginFrame();

    GpuMesh& get(const MeshPtr& mesh);
    /// How many meshes have a copy, the simpler ones among them.
    std::size_t copies() const { return copies_.size(); }
    /// A copy that may lack detail finer than `grain`, taken to the nearest power of two. Only a few are made in each
    /// frame; until its turn comes, a mesh is drawn as finely as it was before.
    GpuMesh& get(const MeshPtr& mesh, float grain);

private:
    /// By the power of two that is their grain.
    using Simplifications = std::map<int, MeshPtr>;

    ResourceCache<Mesh, GpuMesh> copies_;
    ResourceCache<Mesh, Simplifications> simpler_;
    std::size_t simplifiedThisFrame_ = 0;  ///< vertices
    int framesSinceSweep_ = 0;
    int sweptScene_ = 0;
};

}  // namespace tocalune
