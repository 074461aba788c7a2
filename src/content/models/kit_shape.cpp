/*
 * Changes, repeats, recolours and joins triangle meshes kept as four parallel arrays (positions,
 * normals, colours, texture coordinates) plus a list of indices, three to a triangle. The arrays
 * must stay equally long, which addVertex and operator+= ensure by growing them together.
 * Repeating steps such as paired and ring join transformed copies with operator+=. Steps that give
 * a whole triangle one value, patterned and faceted, go through unwelded first, so that no
 * neighbour shares the vertices they write. A step that mirrors or flips has to reverse the
 * winding along with the normals.
 */
#include "content/models/kit_shape.h"

#include <limits>
#include <utility>

namespace tocalune::kit {
namespace {

/// Unit length, however small the vector: some models are only millimetres across.
Vec3 unit(Vec3 v) {
    const float length = glm::length(v);
    // A zero vector has no direction, and dividing by its length would give NaN, so it becomes
    // worldUp.
    return length > 0 ? v / length : worldUp;
}

Vec3 middleOfLongestSide(Vec3 a, Vec3 b, Vec3 c) {
    const float ab = glm::distance(a, b);
    const float bc = glm::distance(b, c);
    const float ca = glm::distance(c, a);
    // Ties go to the first side that qualifies. In a rectangle cut along its diagonal, that
    // diagonal is the longest side of both triangles, so both give the same point.
    if (ab >= bc && ab >= ca) return (a + b) * 0.5f;
    return (bc >= ca ? b + c : c + a) * 0.5f;
}

template <class T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

Shape Shape::at(Vec3 offset) const {
    Shape result = *this;
    for (Vec3& vertex : result.mesh_.vertices) vertex += offset;
    return result;
}

Shape Shape::turned(Quat rotation) const {
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    Shape result = *this;
    for (Vec3& vertex : result.mesh_.vertices) vertex = matrix * vertex;
    for (Vec3& normal : result.mesh_.normals) normal = matrix * normal;
    return result;
}

Shape Shape::scaled(Vec3 factors) const {
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    // Normals scale by the inverse of the factors, here multiplied through by x * y * z so that a
    // zero factor needs no division. Halving z gives {0.5, 0.5, 1}, which leans a slanted normal
    // toward z, as the flattened surface does. The product is negative for a mirror image, hence
    // the change of sign below.
    const Vec3 faceGrowth{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y};
    Shape result = *this;
    for (Vec3& vertex : result.mesh_.vertices) vertex *= factors;
    for (Vec3& normal : result.mesh_.normals) normal = unit(normal * (mirrors ? -faceGrowth : faceGrowth));
    if (mirrors) result.reverseWinding();
    return result;
}

Shape Shape::warped(const std::function<Vec3(Vec3)>& move) const {
    // The probe is 0.2% of the box's diagonal, so it suits a shape of any size.
    const float probe = glm::length(bounds().size()) * 0.002f;
    Shape result = *this;
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const Vec3 from = mesh_.vertices[i];
        const Vec3 to = move(from);
        // Two short steps along the old surface are moved as well, and the cross product of where
        // they lead is the new normal. This needs no derivative of `move`, but calls it three
        // times per vertex.
        const Quat surface = lookRotation(mesh_.normals[i]);
        const Vec3 across = move(from + surface * worldRight * probe) - to;
        const Vec3 along = move(from + surface * worldUp * probe) - to;
        result.mesh_.vertices[i] = to;
        result.mesh_.normals[i] = unit(glm::cross(across, along));
    }
    return result;
}

Shape Shape::paired() const {
    // The mirror plane is x = 0, so a part must be set to one side first; a symmetrical one
    // centred there would be doubled in place.
    return *this + mirrored();
}

Shape Shape::ring(int count) const {
    Shape result;
    // A count of 4 gives 0, 90, 180 and 270 degrees; 360 is never reached, so the first copy isn't
    // doubled. A count of zero gives an empty shape.
    for (int i = 0; i < count; ++i) result += turned(0, 360.0f * i / count, 0);
    return result;
}

Shape Shape::row(int count, Vec3 step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += at(step * static_cast<float>(i));
    return result;
}

Shape Shape::painted(Color color) const {
    return painted([color](Vec3) { return color; });
}

Shape Shape::painted(const Paint& paint) const {
    Shape result = *this;
    std::ranges::transform(mesh_.vertices, result.mesh_.colors.begin(), paint);
    return result;
}

Shape Shape::patterned(const Paint& paint) const {
    Shape result = unwelded();
    Mesh& mesh = result.mesh_;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 side = middleOfLongestSide(mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]);
        const Vec3 centre = (mesh.vertices[i] + mesh.vertices[i + 1] + mesh.vertices[i + 2]) / 3.0f;
        // A hair inside, since the side of a cone's face lies right between two stripes.
        const Color color = paint(lerp(side, centre, 0.01f));
        std::fill_n(&mesh.colors[i], 3, color);
    }
    return result;
}

Shape Shape::gradient(Color from, Color to, Vec3 axis) const {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Vec3& vertex : mesh_.vertices) {
        low = std::min(low, glm::dot(vertex, axis));
        high = std::max(high, glm::dot(vertex, axis));
    }
    // The axis needn't have unit length, because its length scales low, high and the position's
    // share alike. Capturing by reference is fine since painted calls this before it returns.
    return painted([&](Vec3 position) { return lerp(from, to, inverseLerp(low, high, glm::dot(position, axis))); });
}

Shape Shape::faceted() const {
    Shape result = unwelded();
    Mesh& mesh = result.mesh_;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 corner = mesh.vertices[i];
        // The direction comes from the order of the corners, which addTriangle has already matched
        // to the normals.
        const Vec3 normal = unit(glm::cross(mesh.vertices[i + 1] - corner, mesh.vertices[i + 2] - corner));
        std::fill_n(&mesh.normals[i], 3, normal);
    }
    return result;
}

Shape Shape::insideOut() const {
    Shape result = *this;
    for (Vec3& normal : result.mesh_.normals) normal = -normal;
    result.reverseWinding();
    return result;
}

Shape Shape::twoSided() const {
    return *this + insideOut();
}

Shape& Shape::operator+=(const Shape& other) {
    // Must be read before anything is appended: with 8 vertices here, the other shape's index 2
    // becomes 10.
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    append(mesh_.vertices, other.mesh_.vertices);
    append(mesh_.normals, other.mesh_.normals);
    append(mesh_.colors, other.mesh_.colors);
    append(mesh_.uvs, other.mesh_.uvs);
    for (const std::uint32_t index : other.mesh_.triangles) mesh_.triangles.push_back(first + index);
    return *this;
}

std::uint32_t Shape::addVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    mesh_.vertices.push_back(position);
    mesh_.normals.push_back(unit(normal));
    mesh_.colors.push_back(color);
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void Shape::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float sliver = 0.0001f;  // height over longest side
    const Vec3 ab = mesh_.vertices[b] - mesh_.vertices[a];
    const Vec3 ac = mesh_.vertices[c] - mesh_.vertices[a];
    const Vec3 front = glm::cross(ab, ac);
    // The cross product's length is base times height, so comparing it with a squared side makes
    // the test independent of scale. Corners that coincide give 0 <= 0 and are dropped too.
    if (glm::length(front) <= sliver * std::max(glm::dot(ab, ab), glm::dot(ac, ac))) return;

    // The normals decide the front, so they must be right before the triangle is added.
    if (glm::dot(front, mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c]) < 0) std::swap(b, c);
    mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
}

void Shape::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

Extent Shape::bounds() const {
    if (mesh_.vertices.empty()) return {};
    Extent extent{mesh_.vertices.front(), mesh_.vertices.front()};
    for (const Vec3& vertex : mesh_.vertices) extent = {glm::min(extent.low, vertex), glm::max(extent.high, vertex)};
    return extent;
}

Shape Shape::unwelded() const {
    Shape result;
    // Walks the triangles rather than the vertices, so vertices i to i + 2 of the result form one
    // triangle; patterned and faceted count on that.
    for (const std::uint32_t i : mesh_.triangles) {
        const std::uint32_t copy = result.addVertex(mesh_.vertices[i], mesh_.normals[i], mesh_.colors[i], mesh_.uvs[i]);
        result.mesh_.triangles.push_back(copy);
    }
    return result;
}

void Shape::reverseWinding() {
    for (std::size_t i = 0; i < mesh_.triangles.size(); i += 3) std::swap(mesh_.triangles[i], mesh_.triangles[i + 1]);
}

}  // namespace tocalune::kit
