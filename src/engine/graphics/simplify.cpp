#include "engine/graphics/simplify.h"

#include <array>
#include <numeric>
#include <span>

#include "engine/graphics/bounds.h"

namespace tocalune {

namespace {

using Index = std::uint32_t;
using Key = std::array<int, 4>;

constexpr Index dropped = ~0U;

/// Calls `visit` with each group of indices whose keys are equal.
template <class Visit>
void forEachGroup(const std::vector<Key>& keys, Visit&& visit) {
    std::vector<Index> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&keys](Index index) -> const Key& { return keys[index]; });
    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::find_if(first, order.end(), [&](Index index) { return keys[index] != keys[*first]; });
        visit(std::span<const Index>(first, last));
        first = last;
    }
}

/// For each vertex, one vertex of its piece, the same for all that are joined by triangles or lie in one spot.
std::vector<Index> findPieces(const Mesh& mesh, float grain) {
    std::vector<Index> piece(mesh.vertices.size());
    std::iota(piece.begin(), piece.end(), 0);
    const auto find = [&piece](Index index) {
        while (piece[index] != index) index = piece[index] = piece[piece[index]];
        return index;
    };
    const auto join = [&](std::span<const Index> joined) {
        for (const Index index : joined) piece[find(index)] = find(joined.front());
    };

    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) join(std::span(mesh.triangles).subspan(i, 3));
    constexpr float spotsPerGrain = 512;
    std::vector<Key> spots;
    for (const Vec3& vertex : mesh.vertices) {
        const glm::ivec3 spot(glm::round(vertex * (spotsPerGrain / grain)));
        spots.push_back({spot.x, spot.y, spot.z, 0});
    }
    forEachGroup(spots, join);

    for (Index index = 0; index < piece.size(); ++index) piece[index] = find(index);
    return piece;
}

/// For each vertex, the one whose place it moves to. Each piece is cut into cells that meet in its middle, and the
/// outermost vertex of a cell stands for them all, which keeps the piece's outline.
std::vector<Index> findLeaders(const Mesh& mesh, float grain) {
    const std::vector<Index> piece = findPieces(mesh, grain);
    std::vector<Bounds> bounds(piece.size());
    for (Index i = 0; i < piece.size(); ++i) bounds[piece[i]].include(mesh.vertices[i]);
    const auto offset = [&](Index index) { return mesh.vertices[index] - bounds[piece[index]].centre(); };

    std::vector<Key> cells;
    for (Index i = 0; i < piece.size(); ++i) {
        const glm::ivec3 cell(glm::floor(offset(i) / grain));
        cells.push_back({static_cast<int>(piece[i]), cell.x, cell.y, cell.z});
    }
    std::vector<Index> leaders(piece.size(), dropped);
    forEachGroup(cells, [&](std::span<const Index> cell) {
        if (glm::length(bounds[piece[cell.front()]].size()) < grain / 2) return;
        const Index leader = std::ranges::max(cell, {}, [&](Index index) { return glm::length(offset(index)); });
        for (const Index index : cell) leaders[index] = leader;
    });
    return leaders;
}

bool lookAlike(const Mesh& mesh, Index a, Index b) {
    const Color apart = mesh.colors[a] - mesh.colors[b];
    return std::abs(apart.r) + std::abs(apart.g) + std::abs(apart.b) < 0.2f &&
           glm::dot(mesh.normals[a], mesh.normals[b]) > 0.4f;
}

}  // namespace

Mesh simplified(const Mesh& mesh, float grain) {
    const std::vector<Index> leaders = findLeaders(mesh, grain);
    Mesh result;
    std::vector<Index> copies(leaders.size(), dropped);
    // A vertex that looks unlike its leader keeps its own looks, so that creases and patterns stay.
    const auto copyOf = [&](Index index) {
        const Index source = lookAlike(mesh, index, leaders[index]) ? leaders[index] : index;
        if (copies[source] == dropped) {
            copies[source] = static_cast<Index>(result.vertices.size());
            result.vertices.push_back(mesh.vertices[leaders[index]]);
            result.normals.push_back(mesh.normals[source]);
            result.colors.push_back(mesh.colors[source]);
        }
        return copies[source];
    };

    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corners = std::span(mesh.triangles).subspan(i, 3);
        const Index a = leaders[corners[0]];
        const Index b = leaders[corners[1]];
        const Index c = leaders[corners[2]];
        if (a == b || b == c || c == a) continue;
        for (const Index corner : corners) result.triangles.push_back(copyOf(corner));
    }
    return result;
}

}  // namespace tocalune
