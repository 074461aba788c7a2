/*
 * Gathers static geometry into a few meshes, one near and one far for each square cell of ground,
 * so that many props need few renderers. add() and addDetail() split a shape among the cells by
 * triangle, while place() copies a prop whole into one cell. Both ask chunk() for the mesh, which
 * creates it on first use. Colliders, occluders and labels become separate objects under the same
 * root.
 */
#include "content/scenery/scenery.h"

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/occluder.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"

namespace tocalune {

namespace {

constexpr float detailDistance = 17;  // metres from the nearest point of a chunk

template <class T, class Change>
void append(std::vector<T>& to, const std::vector<T>& more, Change change) {
    // insert() returns the first added element, which stays valid after the vector has grown.
    // `more` must not be `to` itself.
    const auto added = to.insert(to.end(), more.begin(), more.end());
    std::transform(added, to.end(), added, change);
}

void appendPosed(Mesh& to, const Mesh& from, Vec3 position, float yaw, float scale) {
    const glm::mat3 turn = glm::mat3_cast(euler(0, yaw, 0));
    // Must be read before the vertices are added: if `to` holds 100, index 2 of the prop becomes
    // 102.
    const auto first = static_cast<std::uint32_t>(to.vertices.size());
    append(to.vertices, from.vertices, [&](Vec3 vertex) { return position + turn * vertex * scale; });
    // The scale is the same along all axes, so it does not change the normals' direction.
    append(to.normals, from.normals, [&](Vec3 normal) { return turn * normal; });
    to.colors.insert(to.colors.end(), from.colors.begin(), from.colors.end());
    append(to.triangles, from.triangles, [first](std::uint32_t index) { return first + index; });
}

/// `corners` are indices into `from`, three for each triangle.
void appendTriangles(Mesh& to, const Mesh& from, const std::vector<std::uint32_t>& corners) {
    constexpr std::uint32_t notCopied = ~0U;
    // Maps an index in `from` to its copy in `to`, so that triangles sharing a corner go on
    // sharing it: 7, 8, 9 and 9, 8, 10 add four vertices, not six.
    std::vector<std::uint32_t> copies(from.vertices.size(), notCopied);
    for (const std::uint32_t corner : corners) {
        if (copies[corner] == notCopied) {
            copies[corner] = static_cast<std::uint32_t>(to.vertices.size());
            to.vertices.push_back(from.vertices[corner]);
            to.normals.push_back(from.normals[corner]);
            to.colors.push_back(from.colors[corner]);
        }
        to.triangles.push_back(copies[corner]);
    }
}

}  // namespace

Scenery::Scenery(Scene& scene, float cellSize) : cellSize_(cellSize), root_(scene.add("Scenery")) {}

Scenery::~Scenery() {
    for (const auto& [cell, chunk] : chunks_) {
        if (!chunk) continue;
        // Replaces each mesh with a fresh copy, to shed the spare capacity its vectors gained
        // while growing.
        for (Mesh* mesh : {chunk->mesh.get(), chunk->farMesh.get()}) *mesh = Mesh(*mesh);
    }
}

void Scenery::add(const kit::Shape& shape) {
    spread(shape.mesh(), true);
}

void Scenery::addDetail(const kit::Shape& shape) {
    spread(shape.mesh(), false);
}

void Scenery::place(const Prop& prop, Vec3 position, float yaw, float scale) {
    // The whole prop goes where its foot stands, even if it juts into the next cell.
    MeshRenderer& into = chunk(cellOf(position));
    appendPosed(*into.mesh, prop.near.mesh(), position, yaw, scale);
    appendPosed(*into.farMesh, prop.far.mesh(), position, yaw, scale);

    const Vec3 solid = prop.solid * scale;
    // A size of zero marks a prop that stops nothing.
    if (solid == Vec3{}) return;
    if (prop.round) {
        addPost(position, solid.x / 2, solid.y);
    } else {
        addBox(position + worldUp * (solid.y / 2), solid, yaw);
    }
}

Object& Scenery::addBox(Vec3 centre, Vec3 size, float yaw) {
    Object& box = root_->addChild("Box", centre).setLocalEuler({0, yaw, 0});
    box.add<BoxCollider>(size);
    return box;
}

// The capsule's lower end is buried, so that nothing wedges under it.
Object& Scenery::addPost(Vec3 foot, float radius, float height) {
    Object& post = root_->addChild("Post", foot);
    // This length about this centre reaches from -radius to `height`: for a lamp, from -0.12 to
    // 3.6.
    post.add<CapsuleCollider>(radius, height + radius, worldUp * ((height - radius) / 2));
    return post;
}

void Scenery::addOccluder(Vec3 centre, Vec2 size, float yaw) {
    root_->addChild("Occluder", centre).setLocalEuler({0, yaw, 0}).add<Occluder>().size = size;
}

WorldLabel& Scenery::addLabel(std::string text, Vec3 position, float yaw, float height, Color color) {
    // `yaw` is the direction the writing faces; the object itself is turned the opposite way.
    Object& label = root_->addChild("Label", position).setLocalEuler({0, yaw + 180, 0});
    return label.add<WorldLabel>(std::move(text), height, color);
}

Scenery::Cell Scenery::cellOf(Vec3 position) const {
    // Rounds down and not toward zero, which would merge the cells on both sides of an axis: with
    // cells of 20, x = -5 belongs to cell -1.
    return {static_cast<int>(std::floor(position.x / cellSize_)), static_cast<int>(std::floor(position.z / cellSize_))};
}

MeshRenderer& Scenery::chunk(Cell cell) {
    // The lookup inserts an empty reference for a new cell, which is then filled below.
    Ref<MeshRenderer>& chunk = chunks_[cell];
    if (!chunk) {
        chunk = root_->addChild("Chunk").add<MeshRenderer>(std::make_shared<Mesh>(), nullptr, Shadow::Fixed);
        chunk->farMesh = std::make_shared<Mesh>();
        chunk->farDistance = detailDistance;
    }
    return *chunk;
}

void Scenery::spread(const Mesh& mesh, bool farToo) {
    std::map<Cell, std::vector<std::uint32_t>> cornersByCell;
    // Relies on the number of indices being a multiple of three.
    for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
        // The centre decides, so a triangle across a border goes to one cell and is neither cut
        // nor drawn twice.
        const Vec3 centre = (mesh.vertices[corner[0]] + mesh.vertices[corner[1]] + mesh.vertices[corner[2]]) / 3.0f;
        std::vector<std::uint32_t>& corners = cornersByCell[cellOf(centre)];
        corners.insert(corners.end(), corner, corner + 3);
    }
    // Sorting by cell first allows one appendTriangles() call per mesh, which keeps shared
    // vertices shared. Cells without triangles get no chunk.
    for (const auto& [cell, corners] : cornersByCell) {
        appendTriangles(*chunk(cell).mesh, mesh, corners);
        // Detail is left out here, and so disappears when the far mesh is shown.
        if (farToo) appendTriangles(*chunk(cell).farMesh, mesh, corners);
    }
}

}  // namespace tocalune
