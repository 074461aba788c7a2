/*
 * Keeps GL copies of meshes and picks how fine a version to draw. Asking for a mesh only notes its
 * revision; the buffers are filled when the copy is next bound for drawing. Asking with a grain
 * may build a simplified mesh, which then gets a GL copy through the same path as a full one. The
 * work of simplifying is limited per frame, and the start of a frame resets that limit and now and
 * then sweeps out unused entries.
 */
#include "platform/render/mesh_cache.h"

#include <glm/packing.hpp>

#include "engine/core/world.h"
#include "engine/graphics/simplify.h"

namespace tocalune {

namespace {

constexpr std::size_t simplifiedPerFrame = 2500;  // vertices
constexpr std::size_t worthSimplifying = 24;      // vertices
constexpr GLuint uvLocation = 3;

bool canSimplify(const Mesh& mesh) {
    // A simpler version is built once for each power and not rebuilt for a new revision, so a mesh
    // that has changed is drawn whole.
    const bool everChanges = mesh.revision != 0;
    return !everChanges && mesh.vertices.size() > worthSimplifying && !mesh.normals.empty() && !mesh.colors.empty();
}

struct Vertex {
    Vec3 position;
    std::uint32_t normal;
    std::uint32_t color;
};

template <class T>
T entryOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

void GpuMesh::follow(const Mesh& mesh) {
    // Only the revision is compared, so one GpuMesh has to stay with one mesh. The mesh is pointed
    // to, not copied, and must outlive its use here.
    if (source_ && revision_ == mesh.revision) return;
    source_ = &mesh;
    revision_ = mesh.revision;
    bounds_ = Bounds::of(mesh);
    uploaded_ = false;
}

void GpuMesh::draw() {
    bind();
    glDrawElements(GL_TRIANGLES, triangles() * 3, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::draw(const IndexRange& some) {
    bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, some.buffer);  // which the vertex array keeps
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(some.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(some.first * sizeof(std::uint32_t)));
    // The index binding belongs to the vertex array; left as it was, the next whole draw would
    // read the range's buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void GpuMesh::bind() {
    glBindVertexArray(layout_);
    if (!std::exchange(uploaded_, true)) upload();
}

void GpuMesh::upload() {
    const Mesh& mesh = *source_;
    std::vector<Vertex> packed;
    packed.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Color color = entryOr(mesh.colors, i, {});
        packed.push_back({mesh.vertices[i], glm::packSnorm4x8({entryOr(mesh.normals, i, worldUp), 0}),
                          glm::packUnorm4x8({color.r, color.g, color.b, color.a})});
    }
    gl::fill(GL_ARRAY_BUFFER, vertices_, packed, GL_STATIC_DRAW);
    gl::fill(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.triangles, GL_STATIC_DRAW);
    gl::describeVertices(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                          {4, GL_BYTE, offsetof(Vertex, normal)},
                                          {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    // An earlier revision may have switched the attribute on.
    if (mesh.uvs.empty()) return glDisableVertexAttribArray(uvLocation);
    gl::fill(GL_ARRAY_BUFFER, uvs_.emplace(), mesh.uvs, GL_STATIC_DRAW);
    gl::describeVertices(sizeof(Vec2), {{2, GL_FLOAT, 0}}, uvLocation);
}

void MeshCache::beginFrame() {
    // A look through every copy costs more than what it keeps a while longer, but a new scene leaves a great deal.
    constexpr int framesBetweenSweeps = 30;
    const int scene = world().sceneNumber();
    if (scene != sweptScene_ || ++framesSinceSweep_ >= framesBetweenSweeps) {
        sweptScene_ = scene;
        framesSinceSweep_ = 0;
        // Simplifications hold the meshes that key some of the copies, so they go first and let
        // those copies fall out of use in the same sweep.
        simpler_.dropUnused();
        copies_.dropUnused();
    }
    simplifiedThisFrame_ = 0;
}

GpuMesh& MeshCache::get(const MeshPtr& mesh, float grain) {
    constexpr float finestUseful = 1 / 100.0f;  // of the mesh's size
    GpuMesh& whole = get(mesh);
    if (!canSimplify(*mesh) || grain <= finestUseful * glm::length(whole.bounds().size())) return whole;

    Simplifications& versions = simpler_.get(mesh, [] { return Simplifications(); });
    // A grain of 0.3 has a logarithm of about -1.74, which rounds to -2 and gives 0.25.
    const auto power = static_cast<int>(std::lround(std::log2(grain)));  // as often coarser as finer
    // The limit is checked before the work, so a mesh of 10000 vertices is still simplified in one
    // go if fewer than 2500 were handled before it.
    if (!versions.contains(power) && simplifiedThisFrame_ < simplifiedPerFrame) {
        versions[power] = std::make_shared<Mesh>(simplified(*mesh, std::ldexp(1.0f, power)));
        simplifiedThisFrame_ += mesh->vertices.size();
    }
    // Finds the wanted power or else the nearest finer one: with -3 and 0 built and -1 wanted, it
    // takes -3. With nothing as fine, the whole mesh serves.
    const auto coarser = versions.upper_bound(power);
    return coarser == versions.begin() ? whole : get(std::prev(coarser)->second);
}

GpuMesh& MeshCache::get(const MeshPtr& mesh) {
    GpuMesh& copy = copies_.get(mesh, [] { return GpuMesh(); });
    copy.follow(*mesh);
    return copy;
}

}  // namespace tocalune
