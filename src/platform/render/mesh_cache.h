#pragma once

#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh.h"
#include "platform/render/gl.h"
#include "platform/render/resource_cache.h"

namespace tocalune {

/// The GL copy of a mesh. Its attributes are position, normal, colour and texture coordinates, in that order.
class GpuMesh {
public:
    /// Takes note of a new revision; the copy itself is made when it is first drawn.
    void follow(const Mesh& mesh);
    void draw();

    const Bounds& bounds() const { return bounds_; }
    int triangles() const { return static_cast<int>(source_->triangles.size() / 3); }

private:
    void upload();

    const Mesh* source_ = nullptr;
    int revision_ = 0;
    bool uploaded_ = false;
    Bounds bounds_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
};

/// The GL copies of the engine's meshes.
class MeshCache {
public:
    GpuMesh& get(const MeshPtr& mesh);
    void dropUnused() { copies_.dropUnused(); }

private:
    ResourceCache<Mesh, GpuMesh> copies_;
};

}  // namespace tocalune
