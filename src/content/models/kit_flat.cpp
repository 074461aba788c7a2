// The kit's shapes that have flat faces: boxes, sheets and extruded outlines.

#include <array>
#include <numeric>

#include "content/models/kit.h"

namespace tocalune::kit {
namespace {

/// Positive when the way from a over b to c turns counter-clockwise.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, the reverse
    // order gives -1, and three points in line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> counterClockwise(std::vector<Vec2> outline) {
    float area = 0;
    // A fan of signed triangles from the first point. Where the outline is hollow the surplus
    // cancels out, so the sign of the sum holds for concave outlines too.
    for (std::size_t i = 2; i < outline.size(); ++i) area += turnOf(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Whether a corner of a counter-clockwise outline can be cut off without crossing the rest.
bool isEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    const auto inside = [&](Vec2 p) {
        // Points on an edge count as inside, so a cut cannot run through another corner. Comparing
        // by value keeps the triangle's own corners from blocking it.
        return p != a && p != b && p != c && turnOf(a, b, p) >= 0 && turnOf(b, c, p) >= 0 && turnOf(c, a, p) >= 0;
    };
    return turnOf(a, b, c) > 0 && std::ranges::none_of(outline, inside);
}

/// A counter-clockwise outline filled in, seen from -z, its texture spread over its bounds.
Shape sheet(const std::vector<Vec2>& outline, Color color) {
    Vec2 low = outline.front();
    Vec2 high = low;
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Shape shape;
    // The division needs an outline with some extent in both x and y.
    for (const Vec2& point : outline) shape.addVertex({point, 0}, -worldForward, color, (point - low) / (high - low));

    std::vector<std::uint32_t> corners(outline.size());
    std::iota(corners.begin(), corners.end(), 0);
    // Tries the first three corners, cuts off the middle one if it is an ear, then rotates to try
    // elsewhere. A square gives (0, 1, 2), then (2, 3, 0), and stops with two corners left. A full
    // round of misses ends the loop, so an outline without an ear left cannot hang it.
    for (std::size_t misses = 0; corners.size() >= 3 && misses < corners.size();) {
        if (isEar(outline, outline[corners[0]], outline[corners[1]], outline[corners[2]])) {
            shape.addTriangle(corners[0], corners[1], corners[2]);
            corners.erase(corners.begin() + 1);
            misses = 0;
        } else {
            ++misses;
        }
        std::ranges::rotate(corners, corners.begin() + 1);
    }
    return shape;
}

/// The walls of an extruded counter-clockwise outline, smooth where it bends gently.
Shape rim(const std::vector<Vec2>& outline, float depth, Color color) {
    // About 49 degrees. The 45 degree bends of an octagon are shaded as one curve, while the right
    // angles of a square stay sharp.
    constexpr float creaseCosine = 0.65f;
    const std::size_t count = outline.size();
    const auto outwardAt = [&](std::size_t edge) {
        // For a counter-clockwise outline the outside is on the right of each edge: one running
        // along +x faces -y. A clockwise outline would turn the walls inward.
        const Vec2 along = outline[(edge + 1) % count] - outline[edge % count];
        return normalized({along.y, -along.x, 0});
    };
    Shape shape;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 outward = outwardAt(i);
        // Adds the two vertices of one wall end and returns the index of the second, at +depth /
        // 2; the one at -depth / 2 is just before it. Walls share no vertices, which lets a crease
        // have two normals.
        const auto addEnd = [&](Vec2 point, Vec3 neighbour, float u) {
            const Vec3 normal = glm::dot(outward, neighbour) > creaseCosine ? outward + neighbour : outward;
            shape.addVertex({point, -depth / 2}, normal, color, {u, 0});
            return shape.addVertex({point, depth / 2}, normal, color, {u, 1});
        };
        // Adding count - 1 steps back one edge without going below zero in unsigned arithmetic;
        // outwardAt wraps the result.
        const std::uint32_t from = addEnd(outline[i], outwardAt(i + count - 1), 0);
        const std::uint32_t to = addEnd(outline[(i + 1) % count], outwardAt(i + 1), 1);
        shape.addQuad(from - 1, from, to, to - 1);
    }
    return shape;
}

std::vector<Vec2> rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

/// Half a rounded box: its top, made of four eighths of a ball pulled apart and bridged, and two of its walls.
Shape roundedHalf(Vec3 core, float radius, Color color, int steps) {
    // In the order of the yaw below: the first corner covers 0 to 90 degrees, from +z round to +x,
    // and so on round.
    constexpr std::array<Vec3, 4> corners{{{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}}};
    const auto perCorner = static_cast<std::uint32_t>(steps + 1);
    const std::uint32_t perLevel = 4 * perCorner;
    Shape shape;
    for (int level = 0; level <= steps; ++level) {
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            for (int step = 0; step <= steps; ++step) {
                const float yaw = 90.0f * corner + 90.0f * step / steps;
                // Level 0 faces level outward and the last level straight up, where the points of
                // one corner fall together.
                const Vec3 normal = euler(-90.0f * level / steps, yaw, 0) * worldForward;
                shape.addVertex(corners[corner] * core + normal * radius, normal, color);
            }
        }
    }
    const std::uint32_t top = perLevel * steps;
    for (std::uint32_t i = 0; i < top; ++i) {
        // Wraps within the level: with 8 points to a level, 7 is followed by 0, not 8.
        const std::uint32_t next = i - i % perLevel + (i + 1) % perLevel;
        shape.addQuad(i, next, next + perLevel, i + perLevel);
    }
    // One point from each corner is enough, as the others on this level coincide with it.
    shape.addQuad(top, top + perCorner, top + 2 * perCorner, top + 3 * perCorner);

    // The walls hang from the lowest level down to its mirror image.
    const std::uint32_t below = top + perLevel;
    for (std::uint32_t i = 0; i < perLevel; ++i) {
        // The normals here are horizontal, so mirroring in y leaves them as they are.
        shape.addVertex(shape.mesh().vertices[i] * Vec3{1, -1, 1}, shape.mesh().normals[i], color);
    }
    // Half the way round covers the +x and -z walls and the upright edges beside them. The
    // inverted copy in roundedBox brings the other two.
    for (std::uint32_t i = 0; i < perLevel / 2; ++i) shape.addQuad(i, i + 1, below + i + 1, below + i);
    return shape;
}

}  // namespace

Shape quad(Vec2 size, Color color) {
    return sheet(rectangle(size), color);
}

Shape disc(float radius, Color color, int sides) {
    Shape shape;
    const Vec2 middle{0.5f, 0.5f};
    const std::uint32_t centre = shape.addVertex({}, worldUp, color, middle);
    // One point more than `sides`, so the last falls on the first and closes the fan. In the first
    // round last - 1 is the centre itself, which gives a triangle without area.
    for (const Vec3& point : arc(1, 90, 450, sides + 1)) {
        const Vec3 position = Vec3{point.x, 0, point.y} * radius;
        const std::uint32_t last = shape.addVertex(position, worldUp, color, middle + Vec2(point) * 0.5f);
        shape.addTriangle(centre, last - 1, last);
    }
    return shape;
}

Shape extrude(const std::vector<Vec2>& outline, float depth, Color color) {
    // Both sheet and rim rely on this order, so it is settled once for the two.
    const std::vector<Vec2> ordered = counterClockwise(outline);
    const Shape front = sheet(ordered, color).at(0, 0, -depth / 2);
    return front + front.scaled(1, 1, -1) + rim(ordered, depth, color);
}

Shape box(Vec3 size, Color color) {
    // Built at the first call and reused. Colour and size are applied to the result, so one cube
    // serves every box.
    static const Shape unitCube = [] {
        const Shape face = quad({1, 1}).at(0, 0, -0.5f);
        return face.ring(4) + face.turned(90, 0, 0) + face.turned(-90, 0, 0);
    }();
    return unitCube.scaled(size).painted(color);
}

Shape roundedBox(Vec3 size, float radius, Color color, int steps) {
    const Vec3 half = size * 0.5f;
    // Kept to half the smallest side, or the core would turn negative: a box 0.02 thick gets at
    // most 0.01.
    radius = std::min({radius, half.x, half.y, half.z});
    const Shape upper = roundedHalf(half - radius, radius, color, steps);
    return upper + upper.scaled(-1, -1, -1);
}

std::vector<Vec2> starOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts with an outer point straight up and turns toward +x. Five points give ten corners
        // 36 degrees apart, outer and inner by turns.
        const float angle = pi * i / points;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

std::vector<Vec2> roundedOutline(std::vector<Vec2> outline, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Vec2> cut;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 next = outline[(i + 1) % outline.size()];
            // Only the middle half of each edge remains: (0, 0) to (1, 0) becomes (0.25, 0) to
            // (0.75, 0). Edges on the outline's bounds therefore keep its full extent.
            cut.push_back(lerp(outline[i], next, 0.25f));
            cut.push_back(lerp(outline[i], next, 0.75f));
        }
        outline = std::move(cut);
    }
    return outline;
}

}  // namespace tocalune::kit
