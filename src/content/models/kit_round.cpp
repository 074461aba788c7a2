// The kit's shapes that are rings joined to one another: spun around an axis or led along a curve.

#include <utility>

#include "content/models/kit.h"

namespace tocalune::kit {
namespace {

/// One circle of a round surface.
struct Hoop {
    Vec3 centre;
    // At 0 the hoop is a single point, which closes an end.
    float radius = 0;
    Vec2 normal{1, 0};  ///< away from the axis, and along it
    // Left out by the shapes spun around y, whose axis already is +y.
    Quat tilt;          ///< takes +y to the axis
};

Vec2 onCircle(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// The surface over a row of hoops. Two hoops in one place make a crease.
Shape skin(const std::vector<Hoop>& hoops, Color color, int sides) {
    Shape shape;
    // One vertex more than there are sides: the last lies on the first but has u = 1 instead of 0,
    // so the texture closes without running backward.
    const auto perHoop = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t i = 0; i < hoops.size(); ++i) {
        const Hoop& hoop = hoops[i];
        for (int side = 0; side <= sides; ++side) {
            // The remainder gives the last vertex exactly the angle of the first, leaving no
            // rounding gap at the seam.
            const Vec2 heading = onCircle(90 + 360.0f * (side % sides) / sides);
            const Vec3 outward = hoop.tilt * Vec3{heading.x, 0, heading.y};
            const Vec3 normal = outward * hoop.normal.x + hoop.tilt * worldUp * hoop.normal.y;
            const Vec2 uv{static_cast<float>(side) / sides, static_cast<float>(i) / (hoops.size() - 1)};
            const std::uint32_t last = shape.addVertex(hoop.centre + outward * hoop.radius, normal, color, uv);
            // Joins this hoop to the one before. With 8 sides, vertex 10 closes the quad 0, 9, 10,
            // 1. The winding is fixed, so hoops must run from the bottom up the outside for the
            // surface to face outward.
            if (i > 0 && side > 0) shape.addQuad(last - perHoop - 1, last - 1, last, last - perHoop);
        }
    }
    return shape;
}

/// Adds the hoops of a stretch of a circle around `centre` ({radius, height}), between two latitudes.
void addCurve(std::vector<Hoop>& hoops, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        // Latitude 0 points away from the axis and 90 along it. A centre on the axis gives part of
        // a ball; one off the axis gives the tube of a torus.
        const Vec2 normal = onCircle(from + (to - from) * i / steps);
        const Vec2 point = centre + normal * radius;
        hoops.push_back({{0, point.y, 0}, point.x, normal});
    }
}

Vec2 outwardOf(Vec2 from, Vec2 to) {
    // A wall going straight up faces away from the axis, and one going down faces toward it. From
    // (0.065, 0.36) to (0.125, 0.44) the result is (0.8, -0.6). The two points must differ.
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

/// The smooth curve through `values`, at a fraction of its whole run.
template <class T>
T splineAt(const std::vector<T>& values, float fraction) {
    const int last = static_cast<int>(values.size()) - 1;
    if (last == 0) return values.front();
    const float place = clamp01(fraction) * last;
    // Held to the last stretch, so that a fraction of 1 gives its end (t = 1) and does not read
    // past the values.
    const int i = std::min(static_cast<int>(place), last - 1);
    const float t = place - i;
    const T from = values[i];
    const T span = values[i + 1] - from;
    // The slope at an inner value is half the difference of its neighbours, the same from both
    // sides, so stretches join without a kink. The two ends use their own span, and with just two
    // values the curve is a straight line.
    const T leaving = i > 0 ? (values[i + 1] - values[i - 1]) * 0.5f : span;
    const T arriving = i + 1 < last ? (values[i + 2] - from) * 0.5f : span;
    return from + span * (t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t));
}

/// The point that closes a tube beyond its end hoop; `way` is -1 at its start and 1 at its end.
Hoop tipBeyond(const Hoop& end, float way) {
    constexpr float bulge = 0.6f;  // of the radius
    // The tube reaches past its last point by this much: 0.03 for a radius of 0.05. With a normal
    // along the axis, the end is shaded as a rounded cap.
    return {end.centre + end.tilt * worldUp * (way * bulge * end.radius), 0, {0, way}, end.tilt};
}

}  // namespace

Shape sphere(float radius, Color color, int sides) {
    std::vector<Hoop> hoops;
    // Half as many steps as sides, as this is half a circle, which keeps the faces about as tall
    // as they are wide: 10 sides give 5.
    addCurve(hoops, {}, radius, -90, 90, std::max(2, (sides + 1) / 2));
    return skin(hoops, color, sides);
}

Shape ellipsoid(Vec3 radii, Color color, int sides) {
    return sphere(1, color, sides).scaled(radii);
}

Shape dome(float radius, Color color, int sides) {
    std::vector<Hoop> hoops;
    addCurve(hoops, {}, radius, 0, 90, std::max(2, (sides + 2) / 4));
    return skin(hoops, color, sides);
}

Shape torus(float radius, float thickness, Color color, int sides, int tubeSides) {
    std::vector<Hoop> hoops;
    addCurve(hoops, {radius, 0}, thickness, 0, 360, tubeSides);
    return skin(hoops, color, sides);
}

Shape lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    constexpr float creaseCosine = 0.5f;
    std::vector<Vec2> points = profile;
    // Repeated neighbours would leave outwardOf without a direction.
    points.erase(std::unique(points.begin(), points.end()), points.end());

    std::vector<Hoop> hoops;
    const auto addHoop = [&hoops](Vec2 point, Vec2 normal) { hoops.push_back({{0, point.y, 0}, point.x, normal}); };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 normal = outwardOf(points[i - 1], points[i]);
        // The last hoop still has the normal of the stretch before. A gentle bend blends the two
        // normals on that hoop; a sharper one starts a second hoop in the same place. The first
        // stretch has no hoop to look at, hence the check on i.
        if (i > 1 && glm::dot(hoops.back().normal, normal) > creaseCosine) {
            hoops.back().normal = glm::normalize(hoops.back().normal + normal);
        } else {
            addHoop(points[i - 1], normal);
        }
        addHoop(points[i], normal);
    }
    // A blunt end on the axis is smooth; a sharp one keeps its point.
    constexpr float bluntCosine = 0.85f;
    for (Hoop& hoop : hoops) {
        // Within about 32 degrees of the axis the sideways part is dropped, so that all vertices
        // at the tip share one normal.
        if (hoop.radius == 0 && std::abs(hoop.normal.y) > bluntCosine) hoop.normal.x = 0;
    }
    return skin(hoops, color, sides);
}

Shape frustum(float bottomRadius, float topRadius, float height, Color color, int sides) {
    const Vec2 wall = outwardOf({bottomRadius, 0}, {topRadius, height});
    const Vec3 top{0, height, 0};
    const Vec2 down{0, -1};
    const Vec2 up{0, 1};
    // Both rims are doubled, so the caps keep flat normals beside the wall's. For a cone the upper
    // cap shrinks to a point.
    return skin({{{}, 0, down},
                 {{}, bottomRadius, down},
                 {{}, bottomRadius, wall},
                 {top, topRadius, wall},
                 {top, topRadius, up},
                 {top, 0, up}},
                color, sides);
}

Shape cylinder(float radius, float height, Color color, int sides) {
    return frustum(radius, radius, height, color, sides);
}

Shape cone(float radius, float height, Color color, int sides) {
    return frustum(radius, 0, height, color, sides);
}

Shape limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    const float length = glm::distance(from, to);
    // One ball then lies within the other and there is no wall between them. Leaving here also
    // keeps asin within its range and spares pointed a direction of zero length.
    if (length <= std::abs(fromRadius - toRadius)) {
        return sphere(std::max(fromRadius, toRadius), color, sides).at(fromRadius > toRadius ? from : to);
    }
    // The latitude where a straight wall touches both balls. Radii of 0.05 and 0.03 at a distance
    // of 0.04 give 30 degrees, so the first curve stops there and the second goes on from there.
    const float slope = toDegrees(std::asin((fromRadius - toRadius) / length));
    const int steps = std::max(2, sides / 4);
    std::vector<Hoop> hoops;
    addCurve(hoops, {}, fromRadius, -90, slope, steps);
    addCurve(hoops, {0, length}, toRadius, slope, 90, steps);
    return skin(hoops, color, sides).pointed(to - from).at(from);
}

Shape capsule(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return limb(from, to, radius, radius, color, sides);
}

Shape rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    // The two points must differ, as their difference gives both height and direction.
    return cylinder(radius, glm::distance(from, to), color, sides).pointed(to - from).at(from);
}

Shape tube(const std::vector<Vec3>& points, const std::vector<float>& radii, Color color, int sides, int steps) {
    const int spans = (static_cast<int>(points.size()) - 1) * steps;
    // A tenth of a step to either side, for measuring direction and taper. At the ends splineAt
    // clamps, so only the inner side counts.
    const float probe = 0.1f / spans;
    std::vector<Hoop> hoops;
    Quat tilt;
    for (int i = 0; i <= spans; ++i) {
        const float t = static_cast<float>(i) / spans;
        const Vec3 ahead = splineAt(points, t + probe) - splineAt(points, t - probe);
        const float narrowing = splineAt(radii, t - probe) - splineAt(radii, t + probe);
        // Each hoop turns as little as it can from the one before, so that the tube does not twist.
        tilt = fromToRotation(tilt * worldUp, glm::normalize(ahead)) * tilt;
        // The second part of the normal is the radius lost per unit of length, so a narrowing
        // stretch leans its normals forward.
        hoops.push_back({splineAt(points, t), splineAt(radii, t), {1, narrowing / glm::length(ahead)}, tilt});
    }
    hoops.insert(hoops.begin(), tipBeyond(hoops.front(), -1));
    hoops.push_back(tipBeyond(hoops.back(), 1));
    return skin(hoops, color, sides);
}

Shape eye(float radius, Color pupil, int sides) {
    // The eye is built at radius 1 looking up, then turned and scaled. The flattened dome peaks at
    // 1.05, just proud of the white, while its rim lies inside the ball, whose surface there is at
    // about 0.78.
    const Shape iris = dome(0.62f, pupil, sides).scaled(1, 0.5f, 1).at(0, 0.74f, 0);
    const Shape glint = cone(0.17f, 0.04f, Color::white(), 5).pointed({0.3f, 1, -0.3f}).at(0.2f, 0.99f, -0.22f);
    return (sphere(1, Color::white(), sides) + iris + glint).turned(90, 0, 0).scaled(radius);
}

std::vector<Vec3> arc(float radius, float fromDegrees, float toDegrees, int points) {
    std::vector<Vec3> result;
    for (int i = 0; i < points; ++i) {
        // Both end angles are included, so at least two points are needed: five from 0 to 180
        // degrees fall 45 apart.
        result.emplace_back(onCircle(fromDegrees + (toDegrees - fromDegrees) * i / (points - 1)) * radius, 0);
    }
    return result;
}

}  // namespace tocalune::kit
