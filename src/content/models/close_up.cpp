/*
 * Smooths meshes by cutting each triangle into four and lifting the new corners towards the curve
 * that the vertex normals suggest. One pass settles a bulge for each place where an edge lies; a
 * second looks it up to put a middle there. Both take places from the same coarse mesh, so the
 * lookup finds its entry.
 */
#include "content/models/close_up.h"

#include <array>
#include <map>

#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {
namespace {

constexpr float weldDistance = 0.0002f;  // metres

struct Edge {
    std::uint32_t from;
    std::uint32_t to;
};

/// Edges in the same place share it, whichever vertices they join.
std::array<int, 3> placeOf(const Mesh& mesh, Edge edge) {
    const glm::ivec3 place = glm::round((mesh.vertices[edge.from] + mesh.vertices[edge.to]) / (2 * weldDistance));
    return {place.x, place.y, place.z};
}

/// How far an edge's middle lies from the curve that the normals at its ends describe.
Vec3 bulgeOf(const Mesh& mesh, Edge edge) {
    const Vec3 along = mesh.vertices[edge.to] - mesh.vertices[edge.from];
    const Vec3 first = mesh.normals[edge.from];
    const Vec3 second = mesh.normals[edge.to];
    // Swapping the ends gives the same result. From (1, 0) to (0, 1) on a unit circle it is (1, 1)
    // / 7, which lifts the middle from 0.71 to 0.91 off the centre.
    return (second * glm::dot(along, second) - first * glm::dot(along, first)) / 7.0f;
}

/// The faces on both sides of a crease follow the rounder one, so that no crack opens between them.
std::map<std::array<int, 3>, Vec3> bulgesOf(const Mesh& mesh) {
    std::map<std::array<int, 3>, Vec3> bulges;
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        const Edge edge{mesh.triangles[i], mesh.triangles[i % 3 == 2 ? i - 2 : i + 1]};
        Vec3& kept = bulges[placeOf(mesh, edge)];
        if (const Vec3 bulge = bulgeOf(mesh, edge); glm::length(bulge) > glm::length(kept)) kept = bulge;
    }
    return bulges;
}

Mesh refined(const Mesh& coarse) {
    const auto bulges = bulgesOf(coarse);
    Mesh fine{.vertices = coarse.vertices, .normals = coarse.normals, .colors = coarse.colors};
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middleOf = [&](std::uint32_t a, std::uint32_t b) {
        // The sorted pair lets two triangles that share both vertices share the new one; across a
        // crease the vertices differ, so each side keeps its own normal and colour.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), fine.vertices.size());
        if (isNew) {
            fine.vertices.push_back((coarse.vertices[a] + coarse.vertices[b]) / 2.0f +
                                    bulges.at(placeOf(coarse, {a, b})));
            fine.normals.push_back(normalized(coarse.normals[a] + coarse.normals[b]));
            fine.colors.push_back(lerp(coarse.colors[a], coarse.colors[b], 0.5f));
        }
        return entry->second;
    };

    for (std::size_t i = 0; i < coarse.triangles.size(); i += 3) {
        const std::uint32_t a = coarse.triangles[i];
        const std::uint32_t b = coarse.triangles[i + 1];
        const std::uint32_t c = coarse.triangles[i + 2];
        const std::uint32_t ab = middleOf(a, b);
        const std::uint32_t bc = middleOf(b, c);
        const std::uint32_t ca = middleOf(c, a);
        // Three corners and the centre, all wound like the original.
        fine.triangles.insert(fine.triangles.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    return fine;
}

}  // namespace

Object& refineForCloseUp(Object& model) {
    static std::map<MeshPtr, MeshPtr> refinements;
    for (const Ref<MeshRenderer>& part : model.getAllInChildren<MeshRenderer>(Among::All)) {
        // Parts that share a mesh share its refinement. A refined mesh counts as a new key, so a
        // second call on the same model divides it again.
        MeshPtr& fine = refinements[part->mesh];
        if (!fine) fine = std::make_shared<Mesh>(refined(*part->mesh));
        part->mesh = fine;
    }
    return model;
}

}  // namespace tocalune
