#include "platform/render/ui_shapes.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace tocalune {
namespace {

constexpr float chordError = 0.33f;  // pixels by which an arc's straight pieces may stray from it

/// A shape's edge, as points that can each be moved inward by the same distance.
struct Edge {
    struct Point {
        Vec2 corner;  ///< the sharp corner that this point helps to round
        Vec2 mitre;   ///< how far that corner moves out when both of its sides move out by 1
        Vec2 normal;
    };

    Vec2 inset(const Point& point, float distance) const {
        const float roundness = std::max(radius - distance, 0.0f);
        return point.corner - point.mitre * (distance + roundness) + point.normal * roundness;
    }

    std::vector<Point> points;
    float radius = 0;
    bool closed = true;  ///< if not, it is the arc of a slice
};

int piecesOfArc(float degrees, float radiusInPixels) {
    const float step = toDegrees(std::sqrt(8 * chordError / std::max(radiusInPixels, chordError)));
    return std::max(1, static_cast<int>(std::ceil(degrees / step)));
}

Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    return {along.y, -along.x};
}

Edge roundedPolygon(const std::vector<Vec2>& corners, float radius, float radiusInPixels) {
    Edge edge{.radius = radius};
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 before = outwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = outwardNormal(corners[i], corners[(i + 1) % count]);
        const float cosine = std::clamp(glm::dot(before, after), -1.0f, 1.0f);
        const float turn = toDegrees(std::acos(cosine));
        const int pieces = piecesOfArc(turn, radiusInPixels);
        for (int piece = 0; piece <= pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            edge.points.push_back({corners[i], (before + after) / (1 + cosine), turned(before, turn * share)});
        }
    }
    return edge;
}

Edge arcOfSlice(Vec2 size, float degrees, float pixel) {
    const float radius = std::min(size.x, size.y) / 2;
    Edge edge{.radius = radius, .closed = false};
    const int pieces = piecesOfArc(degrees, radius / pixel);
    for (int piece = 0; piece <= pieces; ++piece) {
        const Vec2 normal = turned({0, 1}, -degrees * static_cast<float>(piece) / static_cast<float>(pieces));
        edge.points.push_back({size / 2.0f + normal * radius, normal, normal});
    }
    return edge;
}

Edge edgeOf(const Image& image, Vec2 size, float pixel) {
    const float amount = clamp01(image.fillAmount);
    if (image.fill == Image::Fill::Radial) return arcOfSlice(size, 360 * amount, pixel);

    Vec2 filled(size.x * amount, size.y);
    // The beginning of a pill's fill is a growing dot, which stays inside the pill's round end.
    if (amount < 1 && image.cornerRadius >= size.y / 2) filled.y = std::min(filled.y, filled.x);

    std::vector<Vec2> corners = image.polygon;
    if (corners.empty()) corners = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2& corner : corners) corner = corner * filled + Vec2(0, (size.y - filled.y) / 2);
    const float radius = std::min(image.cornerRadius, std::min(filled.x, filled.y) / 2);
    return roundedPolygon(corners, radius, (radius + image.shadowBlur) / pixel);
}

/// Colours at a shape's top and bottom.
struct Paint {
    Color top;
    Color bottom;

    static Paint plain(Color color) { return {color, color}; }
    Paint clear() const { return {top.withAlpha(0), bottom.withAlpha(0)}; }
};

/// Covers areas that follow one edge.
class Painter {
public:
    Painter(const Edge& edge, const UiFrame& frame, UiBatch& batch) : edge_(edge), frame_(frame), batch_(batch) {}

    /// Everything further in than `inset`, fading out over `softness` to either side of that line.
    void fill(float inset, float softness, const Paint& paint) {
        const std::uint32_t inner = addLoop(inset + softness, paint);
        if (softness > 0) joinLoops(addLoop(inset - softness, paint.clear()), inner);
        if (edge_.closed) return fillConvex(inner);

        const std::uint32_t centre = addPoint(frame_.size / 2.0f, paint);
        for (std::uint32_t i = 0; i + 1 < count(); ++i) batch_.addTriangle(centre, inner + i, inner + i + 1);
        softenSide(edge_.points.front(), softness, paint);
        softenSide(edge_.points.back(), -softness, paint);
    }

    void stroke(float width, float softness, const Paint& paint) {
        const std::uint32_t outer = addLoop(softness, paint);
        const std::uint32_t inner = addLoop(std::max(width - softness, softness), paint);
        joinLoops(addLoop(-softness, paint.clear()), outer);
        joinLoops(outer, inner);
        joinLoops(inner, addLoop(width + softness, paint.clear()));
    }

private:
    std::uint32_t count() const { return static_cast<std::uint32_t>(edge_.points.size()); }

    std::uint32_t addPoint(Vec2 point, const Paint& paint) {
        const Vec2 uv = point / frame_.size;
        return batch_.addVertex(frame_.toCanvas(point), uv, lerp(paint.bottom, paint.top, uv.y));
    }

    /// Gives the first of its vertices.
    std::uint32_t addLoop(float inset, const Paint& paint) {
        const auto first = static_cast<std::uint32_t>(batch_.vertices.size());
        for (const Edge::Point& point : edge_.points) addPoint(edge_.inset(point, inset), paint);
        return first;
    }

    void joinLoops(std::uint32_t outer, std::uint32_t inner) {
        for (std::uint32_t i = edge_.closed ? 0 : 1; i < count(); ++i) {
            const std::uint32_t before = (i + count() - 1) % count();
            batch_.addQuad(outer + before, outer + i, inner + i, inner + before);
        }
    }

    /// Cuts off ever larger corners, since the long slivers of a fan are slow to rasterise.
    void fillConvex(std::uint32_t loop) {
        for (std::uint32_t step = 1; step < count(); step *= 2) {
            for (std::uint32_t i = 0; i + step < count(); i += 2 * step) {
                batch_.addTriangle(loop + i, loop + i + step, i + 2 * step < count() ? loop + i + 2 * step : loop);
            }
        }
    }

    /// The fringe of a slice's straight side, counter-clockwise of it for a positive softness.
    void softenSide(const Edge::Point& end, float softness, const Paint& paint) {
        const Vec2 centre = frame_.size / 2.0f;
        const Vec2 aside = turned(end.normal, 90) * softness * 2.0f;
        const std::uint32_t first = addPoint(centre, paint);
        addPoint(end.corner, paint);
        addPoint(end.corner + aside, paint.clear());
        addPoint(centre + aside, paint.clear());
        batch_.addQuad(first, first + 1, first + 2, first + 3);
    }

    const Edge& edge_;
    UiFrame frame_;
    UiBatch& batch_;
};

}  // namespace

void tessellate(const Image& image, const UiFrame& frame, float opacity, GLuint texture, UiBatch& batch) {
    const float pixel = 1 / std::min(glm::length(frame.xAxis), glm::length(frame.yAxis));
    if (frame.size.x * image.fillAmount < pixel || frame.size.y < pixel) return;

    const Edge edge = edgeOf(image, frame.size, pixel);
    const float alpha = image.color.a * opacity;
    const auto faded = [alpha](Color color) { return color.withAlpha(color.a * alpha); };

    if (image.shadowColor.a > 0) {
        UiFrame shifted = frame;
        shifted.origin = frame.toCanvas(image.shadowOffset);
        batch.useTexture(UiBatch::noTexture);
        Painter(edge, shifted, batch)
            .fill(0, std::max(image.shadowBlur, pixel / 2), Paint::plain(faded(image.shadowColor)));
    }
    Painter painter(edge, frame, batch);
    if (!image.hollow) {
        const Color top = image.color.withAlpha(alpha);
        batch.useTexture(texture);
        // Under an outline it needs no fringe, and ends early so that it does not show through the outline's.
        const bool outlined = image.outlineWidth >= 2 * pixel;
        const Paint paint{top, image.bottomColor ? faded(*image.bottomColor) : top};
        painter.fill(outlined ? pixel : 0, outlined ? 0 : pixel / 2, paint);
    }
    if (image.outlineWidth > 0) {
        batch.useTexture(UiBatch::noTexture);
        painter.stroke(image.outlineWidth, pixel / 2, Paint::plain(faded(image.outlineColor)));
    }
}

}  // namespace tocalune
